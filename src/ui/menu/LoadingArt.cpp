/*
 * Reads the loading art on first use and hands out the same object afterwards.
 */
#include "src/ui/menu/LoadingArt.h"

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace ui {

namespace {
struct LoadingArtRead {
  bool read = false;
  LoadingArt art;
};
}  // namespace

const LoadingArt& LoadingArt::Get() {
  LoadingArtRead& once = engine::ClientStatic<LoadingArtRead>();
  if (!once.read) {
    // Set before the load, so a failed read is logged once and not retried; art then keeps its
    // empty strings.
    once.read = true;
    try {
      once.art = engine::DataAssets::Load<LoadingArt>("worlds/LoadingScreens.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Loading screen art not read: ") + error.what());
    }
  }
  return once.art;
}

}  // namespace ui
