#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace player {
class Health;
}

namespace dungeon {

// A breakable chest that is really a mob: when its structure breaks, or a boss orders every chest
// destroyed, the master makes one of its two mobs in its place, counts it in the current room's
// fight and removes the chest. An owner may also drop it onto a point: everyone sees the warning
// zone, and on landing each client hurts only its own hero.
class ChestMobSpawner final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "MobChest";
  static void BindMethods(engine::MethodTable& t);

  struct Config {
    std::string alertZone;  // pooled; its first child shows the radius
    std::string explodeFx;  // pooled
    std::string mobPrefab;
    std::string mob2Prefab;
    float moveSpeed = 3.0f;
    std::int32_t damage = 50;
    float damageRadius = 2.0f;
  };
  static constexpr float kExplodeFxLife = 3.0f;      // s
  static constexpr float kLandingHeight = 0.25f;
  static constexpr float kPushForward = 5000.0f;
  static constexpr float kPushUp = 2000.0f;

  void Setup(Config config) { config_ = std::move(config); }
  const Config& config() const { return config_; }

  void Start() override;
  void OnDestroy() override;

  // Moves the chest to end and blows up on landing; the owner's death takes the chest with it.
  // Run on the client that owns the chest.
  void StartDropAnimation(engine::Vector3 end, bool spawnImmediately, engine::GameObject& owner);
  // The spawn step: on the master only.
  void OnDie();
  void OnOwnerDie();
  void OnDestroyAllChest();

  // Receivers (sender: the master).
  void ShowAlertZoneRPC(engine::Vector3 position);
  void AoeDamageRPC();

 private:
  engine::Routine Drop(engine::Vector3 end, bool spawnImmediately);
  void ReturnAlertZone();
  void Unhook();

  Config config_;
  engine::Ref<player::Health> health_;
  engine::Ref<player::Health> ownerHealth_;
  engine::Ref<engine::GameObject> alertZoneGo_;
  std::uint64_t dieHandler_ = 0;
  std::uint64_t ownerDieHandler_ = 0;
  bool spawned_ = false;
  core::Subscriptions subs_;
};

}  // namespace dungeon
