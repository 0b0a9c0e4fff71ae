#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/Task.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/quests/QuestsSetting.h"

namespace core {
struct ProgressReward;
}
namespace engine {
class GameObject;
class Sequence;
class Transform;
}  // namespace engine
namespace mobs {
class MobSpawnerArea;
}
namespace mobskills {
class BossSpawner;
}
namespace player {
class Experience;
}

namespace settings {

// The arrow that circles the own hero and points at its current objective: the next mob area that
// fits its level, the boss to kill, the jinn to find; in survival the farthest-off partner, in
// the time mode the nearest elite. Far from the target it sways; within kGlideDistance it reaches
// out to stop kStopShort before it.
class TutorialArrow final : public engine::Component {
 public:
  static constexpr float kTurnDegreesPerSecond = 540.0f;
  static constexpr float kGlideDistance = 15.0f;
  static constexpr float kStopShort = 2.0f;
  static constexpr float kGlideSpeed = 25.0f;
  static constexpr float kSwaySeconds = 2.0f;
  static constexpr float kSwayFar = 5.5f;
  static constexpr float kAreaReachedDistance = 20.0f;
  static constexpr float kSurvivalPartnerDistance = 30.0f;
  static constexpr float kResetCooldown = 3.0f;
  static constexpr float kLevelReadDelay = 1.0f;

  struct Parts {
    engine::Transform* parent = nullptr;  // kept at the world's identity rotation
    engine::Transform* arrow = nullptr;   // the visible arrow, sliding along its local forward axis
    player::Experience* experience = nullptr;
    engine::GameObject* hero = nullptr;
  };
  // Set with the hero's template.
  void Setup(const Parts& parts);

  // The objectives panel's first unfinished task, or none once all are done.
  void SetTask(int taskIndex, const core::ProgressReward* reward);
  // Shown only while the objectives setting shows everything.
  void SetVisible(bool visible);
  void OnLevelUp(int level);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool isVisible() const { return isVisible_; }
  bool isArrowShown() const;
  float arrowOffset() const;
  bool isSwaying() const { return static_cast<bool>(sequence_); }
  core::Task::TaskType taskType() const { return taskType_; }
  const engine::GameObject* target() const { return target_.get(); }

 private:
  bool IsOwnHero() const;
  void ShowArrow(bool shown);
  void UpdateTask();
  void ChooseMobArea();
  void Steer(const engine::GameObject& target);
  void StopSway();
  void OnBossFightStart() { SetVisible(false); }
  void OnBossFightEnd() { SetVisible(true); }
  engine::Routine ReadLevelLater();

  engine::Ref<engine::Transform> parent_, arrow_;
  engine::Ref<player::Experience> experience_;
  engine::Ref<engine::GameObject> hero_;
  std::uint64_t levelUpListener_ = 0;
  bool levelUpHooked_ = false;
  float startPosition_ = 4.5f;
  float endPosition_ = 4.5f;
  engine::Ref<engine::GameObject> target_;
  std::shared_ptr<engine::Sequence> sequence_;
  engine::Ref<mobskills::BossSpawner> bossSpawner_;
  engine::Ref<mobs::MobSpawnerArea> spawnerArea_, lastSpawnerArea_;
  bool isAreaReached_ = false;
  core::Task::TaskType taskType_ = core::Task::TaskType::empty;
  int bossNumber_ = 0;
  int jinnNumber_ = 0;
  int playerLevel_ = -1;
  bool isVisible_ = true;
  progression::QuestsSetting questsSetting_ = progression::QuestsSetting::showAll;
  bool isReseting_ = false;
  float resetingCd_ = 0;
  core::Subscriptions subs_;
};

}  // namespace settings
