#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace effects {
class PetHealth;
}

namespace skills {

class PetControllSkillDescription;

// Calls the hero's pet ahead of it. A new cast replaces the pet; after a level change or a return to
// the hub the pet comes back near the hero while it lives. The pet flag is this hero's copy's own,
// so a bot's pet on the master never touches the master's own pet.
class PetControllSkill final : public HeroSkill {
 public:
  static constexpr float kCastDistance = 5.0f;
  static constexpr float kNavReach = 20.0f;
  static constexpr float kEnterLevelDelay = 1.5f;
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kSummonFxDelay = 0.1f;
  static constexpr float kModelDelay = 0.5f;
  static constexpr int kMinReturnDistance = 2;
  static constexpr int kMaxReturnDistance = 4;  // exclusive

  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void OnDestroy() override;
  void SetDescription(const SkillDescription* description) override;
  void Cast() override;
  // On the deciding client: the pet at that point, the previous one killed first.
  void CastToPoint(engine::Vector3 point);

  // Receiver, on every client.
  void InitPetRPC(std::int32_t heroViewId, std::int32_t petViewId, std::int32_t skillPower);

  engine::GameObject* pet() const { return pet_.get(); }
  bool isPetSpawned() const { return isPetSpawned_; }

 private:
  bool SpawnPet(engine::Vector3 point);
  void KillPet();
  void OnPetDie();
  void Forget();
  // Brings the living pet back near the hero, on the deciding client.
  void EndTeleport();
  void OnHeroEnterLevel();
  void OnPlayerLeftRoom();
  engine::Routine EndTeleportLater();

  const PetControllSkillDescription* myDescription_ = nullptr;
  engine::Ref<engine::GameObject> pet_;
  engine::Ref<effects::PetHealth> petHealth_;
  std::uint64_t dieHandler_ = 0;
  bool isPetSpawned_ = false;
  core::Subscriptions subs_;
};

}  // namespace skills
