#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace mobai {

class MeteorController;

// One meteor of a caster's rain, a room object the master creates where it aims: on every client
// it marks its circle, drops a pooled meteor onto it from the sky and, at the impact, hurts the
// heroes in the circle (each hero's own client applies it, the master a bot's). The master then
// brings the zone's mobs, if it has any, and takes the zone away a while later.
class MeteorZoneController final : public engine::Component {
 public:
  static constexpr const char* kImpactSound = "bombExplosion";
  static constexpr float kExplodeFxSeconds = 3.0f;
  static constexpr float kDestroyDelay = 5.0f;
  static constexpr float kPushForward = 5000.0f;
  static constexpr float kPushUp = 2000.0f;

  struct Look {
    // A mob brought at the impact, mobCount of them; none when empty.
    std::string mob;
    int mobCount = 1;
    // The pooled falling rock, carrying a MeteorController.
    std::string meteor;
    float moveSpeed = 3;
    float startHeight = 15;
    float dmgRadius = 2;
  };

  static void BindMethods(engine::MethodTable& t);

  // Template values: the marker and the impact's effect are children of the zone, hidden until used.
  void SetLook(Look look, engine::GameObject* zoneDecal, engine::GameObject* explodeFx);
  const Look& look() const { return look_; }

  // Master: starts the fall on every client, the caster hurting with damage.
  void Run(engine::GameObject& owner, int damage);
  // Every client (master).
  void RunRPC(std::int32_t ownerViewId, std::int32_t damage);

  engine::GameObject* owner() const { return owner_.get(); }
  int damage() const { return damage_; }
  bool isFalling() const { return falling_; }
  bool hasExploded() const { return exploded_; }
  engine::GameObject* zoneDecal() const { return zoneDecal_.get(); }
  engine::GameObject* explodeFx() const { return explodeFx_.get(); }
  MeteorController* meteor() const;

  void OnDespawned();

 private:
  engine::Routine Fall();
  void Explode();
  void DamageHeroes();
  void SpawnImpactMobs();
  engine::Routine HideFxLater();
  engine::Routine DestroyLater();
  void ShowDecal(bool shown);

  Look look_;
  engine::Ref<engine::GameObject> zoneDecal_;
  engine::Ref<engine::GameObject> explodeFx_;
  engine::Ref<engine::GameObject> owner_;
  engine::Ref<engine::GameObject> meteor_;
  int damage_ = 0;
  bool falling_ = false;
  bool exploded_ = false;
  // Kept between impacts, so that an impact allocates nothing.
  std::vector<engine::GameObject*> heroes_;
};

}  // namespace mobai
