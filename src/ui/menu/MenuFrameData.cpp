/*
 * Reads the menu's data on the first call and returns the same object to later callers in the
 * client.
 */
#include "src/ui/menu/MenuFrameData.h"

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace ui {
namespace {
struct MenuFrameAsset {
  const MenuFrameData* asset = nullptr;
  MenuFrameData fallback;
};
}  // namespace

const MenuFrameData& MenuFrameData::Get() {
  MenuFrameAsset& slot = engine::ClientStatic<MenuFrameAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<MenuFrameData>("menu/MenuFrame.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Menu frame data not read, the menu has no tabs, no bosses: ") + error.what());
      // Makes the failure stick: later calls find the slot set and return the defaults without
      // reading or logging again.
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

}  // namespace ui
