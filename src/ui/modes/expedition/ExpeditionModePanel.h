#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

class ExpeditionProgress;
class SButton;
class WindowUIAnimation;

// The expedition's number and the player's rank picture.
class ExpeditionLevel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetlevelNumber(int number);
  // Beyond the authored pictures the last one shows.
  void SetRank(int rank);

  const engine::Text& level() const { return *level_; }

 private:
  engine::Ref<engine::Text> level_;
  engine::Ref<engine::Image> rankImage_;
  std::vector<std::string> rankIcons_ = {"RankBronze", "RankSilver", "RankGold"};
};

// The expedition window of the main menu, opened from the game-mode panel's expedition entry: the
// current expedition and stage, its reward track, the play button with its expedition-energy cost,
// and while the mode is locked (or no expedition is configured) a lock panel that says why.
class ExpeditionModePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The live panel, or none.
  static ExpeditionModePanel* Get();

  void Awake() override;
  void OnDestroy() override;

  void Open();
  void Close();
  void UpdateUI();
  void UpdateStageText();
  void OnPlayClick();

  bool isShown() const;
  bool IsLockShown() const;
  bool IsPlayClickable() const;
  bool IsPlayShown() const;
  bool IsPlayGrayShown() const;
  ExpeditionProgress& expeditionProgress() const { return *expeditionProgress_; }
  ExpeditionLevel& expeditionLevel() const { return *expeditionLevel_; }
  const engine::Text& stageText() const { return *stageText_; }
  const engine::Text& unlockConditionText() const { return *unlockConditionText_; }

 private:
  void OnAddEnergy();
  void OnNewExpedition() { UpdateUI(); }
  // A locked mode says how it opens; no configured expedition says so.
  bool ShowLockIfLocked();
  engine::Routine WaitAndUnpdateUi();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<WindowUIAnimation> windowAnimation_;
  engine::Ref<SButton> playButton_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<ExpeditionLevel> expeditionLevel_;
  engine::Ref<ExpeditionProgress> expeditionProgress_;
  engine::Ref<engine::Text> stageText_;
  engine::Ref<engine::Text> costText_;
  engine::Ref<engine::GameObject> playButtonGray_;
  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> unlockConditionText_;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
