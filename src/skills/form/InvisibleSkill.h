#pragma once
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class InvisibleSkillDescription;

// For duration seconds the other players see neither the hero nor its bar, the caster sees it in
// the invisibility look, and mobs forget its threat (regaining 1 when it shows again). A teleport
// ends it at once.
class InvisibleSkill final : public HeroSkill {
 public:
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void OnDestroy() override;
  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  bool isRun() const { return isRun_; }

  // Receivers.
  void StartInvisible();
  void EndInvisible();
  void AddInvisiblePrek();
  void RemoveInvisiblePrek();
  void CleanArgo();
  void CheckArgo();

 private:
  void OnPlayerTeleport() { isRun_ = false; }
  void SpawnStartFx() const;
  void SetBarShown(bool shown) const;
  void End();
  engine::Routine Invisibility();

  const InvisibleSkillDescription* myDescription_ = nullptr;
  bool isRun_ = false;
  engine::Color oldMaterial_{};
  engine::Ref<engine::GameObject> fx_;
  engine::Coroutine routine_;
  core::Subscriptions subs_;
};

}  // namespace skills
