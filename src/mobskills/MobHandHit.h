#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class BoxCollider;
class GameObject;
class MethodTable;
}

namespace mobskills {

// A boss's two hands: on the master's word both rise high, then one strikes a chosen hero of the
// boss room, flying in an arc to its spot on every client; whoever stands under the landing hand is
// hurt (each client its own hero, the master its bots), and a landed hand is a block the own hero
// cannot walk into.
class MobHandHit final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kRaiseHeight = 15.0f;
  static constexpr float kRaiseSpeed = 20.0f;
  static constexpr float kHitFxLife = 3.0f;
  static constexpr const char* kHitSound = "iceGolemHit";

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  // The hands carry box colliders; yCurve lifts a strike over its normalised time.
  void SetHands(engine::GameObject& right, engine::GameObject& left, engine::AnimationCurve yCurve);

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void Update() override;

  // Master only.
  void HandsUp();
  // Master only: the strike's time, 0 when no hero of the boss room lives (then nothing is sent).
  // handNumber 0 is the right hand, any other the left.
  float HandHit(std::uint8_t handNumber, bool castProjectiles);

  void HandsUpRPC();
  // x and z are packed shorts carried as ints: only their low 16 bits count.
  void HandHitRPC(std::int32_t x, std::int32_t z, std::uint8_t handNumber, bool castProjectiles);

  engine::GameObject* target() const { return target_.get(); }
  engine::GameObject* hand(std::uint8_t handNumber) const;
  bool isPlayerUnderHand() const { return isPlayerUnderHand_; }
  // Whether the point's x and z lie in the hand's footprint (edges included).
  static bool InFootprint(const engine::BoxCollider& collider, engine::Vector3 point);

 private:
  // The hand's box as it lies on the ground plane: its middle and its half sizes along the world axes.
  struct Footprint {
    engine::Vector3 center;
    engine::Vector3 extents;
  };
  static Footprint FootprintOf(const engine::BoxCollider& collider);
  engine::Routine Raising(engine::Ref<engine::GameObject> hand, engine::Vector3 goal);
  engine::Routine Striking(engine::Ref<engine::GameObject> hand, engine::Vector3 track, bool castProjectiles);
  engine::BoxCollider* ColliderOf(const engine::GameObject* hand) const;
  void HitUnder(const engine::BoxCollider& collider);
  void BlockFootprints();

  mobs::MobSkillValues values_;
  engine::AnimationCurve yCurve_;
  engine::Ref<engine::GameObject> rightHand_;
  engine::Ref<engine::GameObject> leftHand_;
  engine::Vector3 rightHandLocalPosition_{0};
  engine::Vector3 leftHandLocalPosition_{0};
  engine::Vector3 rightHandStartPosition_{0};
  engine::Vector3 leftHandStartPosition_{0};
  float yPosition_ = 0;
  engine::Ref<engine::GameObject> target_;
  engine::Vector3 playerOldPosition_{0};
  bool hasOldPosition_ = false;
  bool isPlayerUnderHand_ = false;
};

}  // namespace mobskills
