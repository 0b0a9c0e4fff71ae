#pragma once

namespace mobai {

// The game's mob, boss and pet behaviour tasks under the names the tree files give them.
struct MobTasks {
  // Idempotent; the mob templates call it before their trees load.
  static void Register();
};

}  // namespace mobai
