#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Math.h"
#include "realtime/RealtimeCallbacks.h"

namespace dungeon {

struct ChestLoot;
class VendorInteract;
class VendorTrigger;

// A room's networked chest. Each player opens it once on their own screen and takes gold and a
// roll of the chest's loot for their own hero, from a draw of their own; a frozen chest opens only
// with a frozen key, which it uses up.
class ChestController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  enum class ChestType : std::int32_t { goldChest = 0, bossChest = 1, roomChest = 2, secret = 3, frozen = 4 };
  // Shown when a frozen chest is tried without a key.
  static constexpr const char* kNotEnoughKeyNot = "tkFrozenChestNeedsKey";

  struct Links {
    VendorTrigger* openChestTrigger = nullptr;
    VendorInteract* interactObject = nullptr;
    // Shown while the chest is shut.
    engine::GameObject* lid = nullptr;
    // Where the loot lands; the chest itself when none.
    engine::GameObject* dropPoint = nullptr;
  };
  static constexpr float kDropRadius = 1.5f;  // the pickups land around the chest

  // loot: none gives gold only.
  void Setup(const Links& links, ChestType type, std::int32_t minGold, std::int32_t maxGold, const ChestLoot* loot);
  ChestType chestType() const { return chestType_; }
  std::int32_t roomId() const { return roomId_; }
  void set_roomId(std::int32_t roomId) { roomId_ = roomId; }
  bool isOpened() const { return isOpened_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  void OnOpen();

 private:
  bool UseFrozenKey(engine::GameObject* hero);
  void DropLoot(const engine::GameObject& hero);
  // A stone of this level's hub portal, on the map's chance, for a hero who holds none and whose
  // portal master is free to open it.
  void DropPortalStone(const engine::GameObject& hero, const engine::Vector3& centre);

  engine::Ref<VendorTrigger> openChestTrigger_;
  engine::Ref<VendorInteract> interactObject_;
  engine::Ref<engine::GameObject> lid_;
  engine::Ref<engine::GameObject> dropPoint_;
  const ChestLoot* loot_ = nullptr;
  engine::Rng rng_;
  ChestType chestType_ = ChestType::goldChest;
  std::int32_t minGold_ = 5;
  std::int32_t maxGold_ = 11;
  std::int32_t roomId_ = 0;
  bool isOpened_ = false;
  bool hooked_ = false;
};

}  // namespace dungeon
