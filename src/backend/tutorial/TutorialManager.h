#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine

namespace backend {

// The account's two tutorial flags in the server-synced store (static side), and the tutorial
// level's coach (scene side): it unlocks the controls and the HUD step by step, shows one tip at a
// time, counts the practice of each basic skill, and reports each step as a tutorial stage.
class TutorialManager final : public engine::Component {
 public:
  static constexpr const char* TUTOR_PASSED_PREFS_KEY = "TutorialPassed";
  static constexpr const char* TUTOR_LEVEL_PASSED_PREFS_KEY = "LevelTutorialPassed";
  static void BindWidgets(engine::WidgetTable& t);

  // Read once per loaded account and cached; before the store has loaded it reads through without
  // caching, and another account's load reads it again.
  static bool IsPassed();
  static void SetAsPassed();
  // Read from the store at every call.
  static bool IsLevelPassed();
  static void SetLevelAsPassed();

  // The run HUD's parts the tutorial unlocks step by step; each is shown or hidden as a whole. The
  // tips are the tutorial's own, on its layout.
  struct Parts {
    engine::Ref<engine::GameObject> tokens, experience, menuButton;
    engine::Ref<engine::CanvasGroup> mapCanvas;
    engine::Ref<engine::GameObject> moveButton, fireButton;
  };
  // Set with the level, before it starts.
  void Setup(const Parts& parts) { parts_ = parts; }
  const Parts& parts() const { return parts_; }

  void Awake() override;
  // Hides the locked HUD once the references are set.
  void Start() override;
  void Update() override;

 private:
  void OnPlayerCreate();
  void OnReachTutorialMobs();
  void OnPlayerLevelUp();
  void OnPerkChoose(const bool& isBlessing);
  void OnMapOpen();
  void OnMapClose();
  void OnNextMapTipClick();
  void OnJihnInteractStart();
  void OnJihnInteractEnd();
  void OnSpawnBossClick();
  void OnKillBoss();
  void MoveStep(bool moving);
  void ShootingStep(bool firing);
  void MoveShootingStep(bool moving, bool firing);
  // Adds the frame to the step's practice; true once it reaches tutorTime (and starts anew).
  bool Practice(bool counting);
  engine::Routine WaitAndSetPlayerSpawn();
  engine::Routine WaitAndShowAutoAimTip();
  engine::Routine WaitAndHideMoveKillMobsTip();
  engine::Routine WaitAndShowEndGameTip();

  Parts parts_;
  engine::Ref<engine::GameObject> moveTip_, fireTip_, moveWhileShootTip_, moveKillMobsTip_, killMobsTip_, arrow_,
      autoAimTip_, levelupPerksTip_, minimapTip_;
  engine::Ref<engine::Button> nextMapTipButton_;
  engine::Ref<engine::GameObject> inactiveCloseMapButton_, closeMapTip_, jinnMoveTip_, bossMoveTip_, endGameTip_;
  bool isPlayerSpawn_ = false;
  bool isMoveTutorComplete_ = false;
  bool isShootingTutorComplete_ = false;
  bool isMoveShootingTutorComplete_ = false;
  bool isMapTipShown_ = false;
  bool isMapTipComplete_ = false;
  float timePassed_ = 0.0f;
  // Seconds of practice each basic skill needs.
  float tutorTime_ = 3.0f;
  core::Subscriptions subs_;
};

}  // namespace backend
