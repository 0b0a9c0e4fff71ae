#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
}

namespace modes {

// The first time-mode run's two hints: how to move, when the player stands still after the girl,
// and where the first elite is, until the hero comes near it.
class TimeModeTutorial final : public engine::Component {
 public:
  static constexpr const char* kStateKey = "HeroicChallengeTutorState";
  static constexpr float kMoveDistance = 8.0f;
  static constexpr int kMoveWaitSeconds = 5;
  static constexpr float kEliteNearDistance = 40.0f;

  // The hints start hidden; the store is read at once, so set them before the first frame.
  void SetTips(engine::GameObject* startTip, engine::GameObject* arrowTip);
  void Start() override;
  void OnDestroy() override;

  bool isArrowTipShown() const { return isArrowTipShown_; }

 private:
  void OnGirlInteractFinish();
  void OnEliteSpawn(engine::GameObject* const& elite);
  engine::Routine MovementHint();
  engine::Routine TrackElite(engine::Ref<engine::GameObject> elite);

  engine::Ref<engine::GameObject> startTip_;
  engine::Ref<engine::GameObject> arrowTip_;
  bool isArrowTipShown_ = false;
  bool isMoveHintStarted_ = false;
  core::Subscriptions subs_;
};

}  // namespace modes
