#include "src/perks/AddKeyPerk.h"

#include "src/player/KeysController.h"
#include "src/run/GameManager.h"

namespace perks {

void AddKeyPerk::Impact(engine::GameObject& hero) const {
  // The keys are the device's: only the local player's own hero brings them.
  if (run::GameManager::Get().GetCurrentPlayer() == &hero) player::KeysController::AddKeys(keysCount);
}

}  // namespace perks
