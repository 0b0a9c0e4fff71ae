#include "src/perks/IdentifyScrolls.h"

#include "src/player/ScrollsController.h"
#include "src/run/GameManager.h"

namespace perks {

void IdentifyScrolls::Impact(engine::GameObject& hero) const {
  // The scroll set is the local player's; a bot's or another player's hero reveals nothing here.
  if (run::GameManager::Get().GetCurrentPlayer() != &hero) return;
  if (player::ScrollsController* scrolls = player::ScrollsController::Get()) scrolls->IdentifyAllScrolls();
}

}  // namespace perks
