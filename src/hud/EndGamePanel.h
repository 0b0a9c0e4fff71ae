#pragma once
#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace core {
class AccountLevelData;
}
namespace heroes {
class HeroProgressPanel;
}
namespace offers {
struct PigBankData;
}
namespace progression {
class ProgressUnlockPanel;
}
namespace ui {
class SButton;
class WinWindow;
}

namespace hud {

class HardModeTokensAnimation;

// The last window of a run: shows and stores the run's tokens, credits them to the hero's power and
// fills the account experience one level at a time (each level waits for its level-up panel), then,
// once the piggy bank has shown what the run added, offers the exit to the main menu, handing the
// master over first. A run that reached a new world shows what it opened instead, whose page leads out. Inactive until the statistics
// panel activates it; while it is up the in-run save writes nothing.
class EndGamePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  static bool isEndGame() { return engine::ClientStatic<State>().isEndGame; }
  // The panel raises it when enabled and lowers it when destroyed.
  static void SetEndGame(bool isEndGame) { engine::ClientStatic<State>().isEndGame = isEndGame; }
  // The token number shown for T run tokens at reward percentage R: T x R / 100 in single
  // precision, halves to the even neighbour.
  static int RewardedTokens(int tokens, int rewardPercent);
  // The account level table; the shipped one when none is set.
  void SetAccountLevelData(const core::AccountLevelData& data) { accountLevelData_ = &data; }
  // The hero power block shown after proceed; without one the hero is credited and proceed ends
  // the hero's part at once.
  void SetHeroProgressPanel(heroes::HeroProgressPanel* panel);
  // The page of what a newly reached world opened, which takes over after the experience; without
  // one the panel goes on as after any run.
  void SetProgressUnlockPanel(progression::ProgressUnlockPanel* panel);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The exit button: back to the main menu, the master handed over first (at most about 3 s).
  void ExitLevel();
  // Runs the token slot's appearance once more.
  void StartAnimation();

  int accountLevel() const { return accountLevel_; }
  float curProgress() const { return curProgress_; }
  bool isPaused() const { return isPaused_; }
  bool isHeroProgressApplied() const { return isHeroProgressApplied_; }
  engine::Text* simpleTokensText() const { return simpleTokensText_.get(); }
  engine::Text* percentText() const { return percentText_.get(); }
  engine::Text* accountLevelText() const { return accountLevelText_.get(); }
  engine::Image* accountLvlProgressBar() const { return accountLvlProgressBar_.get(); }
  HardModeTokensAnimation* simpleTokensAnimation() const { return simpleTokensAnimation_.get(); }
  ui::SButton* exitButton() const { return exitButton_.get(); }
  ui::SButton* proceedButton() const { return proceedButton_.get(); }

 private:
  struct State {
    bool isEndGame = false;
  };
  // Time and survival runs: the run's event points and the win-streak bonus, counted once even
  // when the panel is enabled again.
  void FinishEventRun();
  void Proceed();
  void OnHeroProgressDone();
  // A bought piggy bank shows no window, so the exit follows at once.
  void OnPigBankStateCheck(offers::PigBankData* const& data);
  void ShowExitLater();
  void OnCloseLevelPanel() { isPaused_ = false; }
  const core::AccountLevelData& Levels() const;
  void RefreshBar();
  engine::Routine Appearance(bool counting, int value, int extra);
  engine::Routine FillExperience();
  // True when the unlock page took over from here.
  bool ShowProgressUnlock();
  engine::Routine ShowButtonLater(engine::Ref<ui::SButton> button, float seconds);

  const core::AccountLevelData* accountLevelData_ = nullptr;
  engine::Ref<heroes::HeroProgressPanel> heroProgressPanel_;
  engine::Ref<progression::ProgressUnlockPanel> progressUnlockPanel_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> resultsTextPanel_;
  engine::Ref<engine::GameObject> accountProgressPanel_;
  engine::Ref<ui::SButton> exitButton_;
  engine::Ref<ui::SButton> proceedButton_;
  engine::Ref<HardModeTokensAnimation> simpleTokensAnimation_;
  engine::Ref<engine::Text> percentText_;
  engine::Ref<engine::Text> simpleTokensText_;
  engine::Ref<engine::Text> accountLevelText_;
  engine::Ref<engine::Image> accountLvlProgressBar_;
  engine::Ref<engine::CanvasGroup> simpleTokensSLotCanvasGroup_;
  engine::Ref<engine::CanvasGroup> progressBarCanvasGroup_;
  engine::Ref<engine::RectTransform> simpleSlotRT_;
  engine::Ref<ui::WinWindow> winWindow_;
  float slotApearTime_ = 1.0f;      // seconds
  float slotsLiftUpTime_ = 1.0f;    // seconds
  float progressAppearTime_ = 1.0f; // seconds
  float slotYPos_ = 0.0f;
  float experience_ = 0.0f;  // account experience still to add
  int accountLevel_ = 0;     // 0-based, shown plus one
  float curProgress_ = 0.0f;
  bool isPaused_ = false;
  bool isHeroProgressApplied_ = false;
  bool isTraining_ = false;
  bool countingDone_ = false;
  bool eventRunFinished_ = false;
  int eventReward_ = 0;  // the event points with the win-streak bonus
  engine::Coroutine sequence_;
  core::Subscriptions subs_;
};

}  // namespace hud
