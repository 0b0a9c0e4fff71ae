/*
 * The first call starts ENet and registers its shutdown for process exit; later calls return that
 * first result, so a failure is not retried.
 */
#include "realtime/EnetLibrary.h"

#include <enet/enet.h>

#include <cstdlib>
#include <mutex>

#include "engine/Log.h"

namespace realtime {

bool EnetLibrary::Ensure() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = enet_initialize() == 0;
    if (ok) {
      std::atexit(enet_deinitialize);
    } else {
      engine::Log::Error("Realtime: ENet failed to initialise");
    }
  });
  return ok;
}

}  // namespace realtime
