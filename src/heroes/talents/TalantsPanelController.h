#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class CanvasGroup;
class Text;
class Transform;
class Tween;
class WidgetTable;
}  // namespace engine
namespace ui {
class TalentsWindowGamepadController;
}

namespace heroes {

class FreePointsUIController;
class TalantItemController;

// The talents window: a cell for every talent of the map that is not a scheme or a tome, the free
// points, the count of levels that can be learned now, and the random talent shop. The main menu
// shows it as its bottom bar's talents screen, with the button of the schemes window; the guild
// master opens it in the hub.
class TalantsPanelController final : public engine::Component {
 public:
  static constexpr float kHideTime = 0.4f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Shown at once and refreshed; a connected pad comes to the window.
  void Show();
  // Fades out, and after kHideTime is hidden and lets the pad go. A Show meanwhile keeps it open.
  void Hide();
  // From Show to Hide.
  bool shown() const { return isShow_; }

  void UpdateView();
  bool IsAllTalentsBought() const;
  int GetNotBoughtTalentsSlotsCount() const;
  // The smaller of the free points and the levels not yet learned.
  int GetCanBoughtTalentsCount() const;
  // Free points left and a level to spend them on.
  bool CanBuyTalents() const;
  void UpdateFreePointsUI();
  // The badge the opener shows beside its talents option; the window's own until one is given.
  void set_freePointsUI(FreePointsUIController* badge);

  const std::vector<engine::Ref<TalantItemController>>& talents() const { return talents_; }
  ui::TalentsWindowGamepadController* gamepadController() const { return gamepadController_.get(); }

 private:
  void OnTalantItemSelect(const core::TalantDefinition* const& talant);
  void OnTalantItembought(const core::TalantDefinition* const& talant);
  void HideNow();
  engine::Routine CloseAfterAnimation();

  bool isShow_ = false;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> currPoints_;
  engine::Ref<engine::Transform> content_;
  engine::Ref<FreePointsUIController> freePointsUI_;
  engine::Ref<ui::TalentsWindowGamepadController> gamepadController_;
  std::vector<engine::Ref<TalantItemController>> talents_;
  std::shared_ptr<engine::Tween> fade_;
  engine::Coroutine closing_;
  core::Subscriptions subs_;
};

}  // namespace heroes
