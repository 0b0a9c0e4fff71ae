/*
 * Spawns a mob pack in the user's room and uses up the item, provided the hero is out of battle,
 * in a room and joined there by all players. The two room questions are answered through
 * callbacks, the second asked only after the first succeeds. Each refusal shows its own hint and
 * leaves the item in the inventory.
 */
#include "src/core/data/SpawnMobPackEffect.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "src/core/data/InventoryItem.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/HUDManager.h"
#include "src/items/InventoryController.h"
#include "src/run/GameManager.h"

namespace effects {

namespace {
void Refuse(engine::GameObject* user, const char* term) {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintPanel(user, term, true);
}
}  // namespace

void SpawnMobPackEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                               const std::any& data) const {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if (director && director->IsInBattle()) {
    Refuse(&affectedObject, "tkCantUseInBattle");
    return;
  }
  dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  const auto* view = affectedObject.GetComponent<realtime::NetworkView>();
  if (!rooms || !view) return;
  // What one use needs travels with its questions, so two uses never mix.
  const auto* used = std::any_cast<std::shared_ptr<core::InventoryItem>>(&data);
  const std::int32_t userId = view->viewID();
  // Answers may come after the hero is gone, so the callbacks hold a reference and resolve it when
  // they need it.
  engine::Ref<engine::GameObject> user(&affectedObject);
  rooms->IsPlayerInRoom(userId, [rooms, userId, user, item = used ? *used : nullptr,
                                 spawner = mobSpawnerPrefab](std::int32_t id, bool inRoom) {
    // An answer about another player's view is ignored.
    if (id != userId) return;
    if (!inRoom) {
      Refuse(user.get(), "tkCantUseNotInRoom");
      return;
    }
    rooms->IsAllPlayerInSameRoom(userId, [rooms, userId, user, item, spawner](std::int32_t id, bool allInRoom) {
      if (id != userId) return;
      if (!allInRoom) {
        Refuse(user.get(), "tkNotAllPlayersInRoom");
        return;
      }
      rooms->SpawnMobsSpawner(spawner, userId);
      items::InventoryController* inventory = items::InventoryController::Get();
      // The item is deleted only here, after the spawn request.
      if (item && inventory) inventory->DeleteInventoryItem(*item);
    });
  });
}

}  // namespace effects
