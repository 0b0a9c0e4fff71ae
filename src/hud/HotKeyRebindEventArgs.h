#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "src/core/events/GlobalEvent.h"

namespace hud {

// A hot key given another key; declared for the key settings, which do not rebind yet.
struct HotKeyRebindEventArgs {
  struct HotKeyRebindEvent final : core::GlobalEvent<HotKeyRebindEventArgs*> {};

  std::string keyName;
  engine::KeyCode keyCode;
};

}  // namespace hud
