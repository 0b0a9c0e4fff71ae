#pragma once

namespace effects {

// The pets' behaviour tasks under the names their tree files give them.
struct PetTasks {
  // Idempotent; the pet templates call it before their trees load.
  static void Register();
};

}  // namespace effects
