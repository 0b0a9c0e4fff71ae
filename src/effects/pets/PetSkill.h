#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/PetSkillDescription.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class Health;
class PlayerAnimator;
class PlayerParams;
class PlayerPerks;
}  // namespace player

namespace effects {

class PetController;
class PetHealth;

// What pet skills share: the description, the pet's parts, the cooldown and the end-of-cast
// notice. The pet's tree calls a skill on the owning client; the skill's remote call plays it on all.
class PetSkill : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  // The pet's skill of that class name ("PetChargeSkill"), as the trees name them; nullptr for none.
  static PetSkill* Find(const engine::GameObject& pet, std::string_view kind);
  virtual std::string_view kindName() const = 0;

  void SetDescription(const core::PetSkillDescription& description) { skillDescription_ = description; }
  const core::PetSkillDescription& skillDescription() const { return skillDescription_; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  virtual void CastToTarget(engine::GameObject* target);
  virtual void Cast();
  virtual void StopCast();

  float GetSkillRange() const { return skillDescription_.range; }
  float GetSkillCd() const { return skillDescription_.cdTime; }
  float GetLastTimeSkillUse() const { return lastTimeSkillUse_; }
  std::uint64_t SubscribeOnEndCast(std::function<void()> callback) { return onEndCast_.Subscribe(std::move(callback)); }
  void UnsubscribeOnEndCast(std::uint64_t id) { onEndCast_.Unsubscribe(id); }

 protected:
  virtual void Initialise() {}
  virtual void CleanUp() {}
  virtual void OnDie(player::Health* health, engine::Vector3 force);
  virtual void OnControlled() {}
  virtual void OnEndCast();
  bool IsOwned() const;
  // Turns the pet's facing to the target on the ground plane.
  void TurnTo(const engine::GameObject& target);

  core::PetSkillDescription skillDescription_;
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<PetController> petController_;
  engine::Ref<player::PlayerAnimator> petAnimator_;
  engine::Ref<PetHealth> health_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<engine::CapsuleCollider> capsuleCollider_;
  float lastTimeSkillUse_ = 0;

 private:
  engine::Signal<> onEndCast_;
  std::uint64_t controlHandler_ = 0;
  std::uint64_t dieHandler_ = 0;
};

}  // namespace effects
