#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class CanvasGroup;
class WidgetTable;
}  // namespace engine
namespace ui {
class CounterUI;
class SchemesGamepadController;
}  // namespace ui

namespace heroes {

class FreePointsUIController;
class SchemeTabSelect;
class SchemesUIController;

// The schemes window: a tab for the schemes and one for the tomes, each with its grid, opened on
// the first; the opener's badge shows the new ones, or how many can be bought now.
class SchemesPanelController final : public engine::Component {
 public:
  static constexpr float kHideTime = 0.4f;
  static constexpr const char* kAnimatorAsset = "heroes/GuildWindowAnimator.json";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens on the first tab; the new schemes count as seen.
  void Show();
  // The animation's "isShow" goes off at once, the window hides kHideTime later.
  void Hide();
  bool shown() const;

  void OnTabSelect(SchemeTabSelect* tab);
  // A tab the window lacks is logged and ignored.
  void SelectTabForGamepad(int index);
  // The badge shows the device's count of schemes and tomes opened since the window last showed.
  void ShowNewSchemesCount();
  // The badge shows how many schemes and tomes the tokens buy now.
  void UpdateCanBuySchemesCount();

  // The opener's badge (may be null).
  void set_freePointsUIController(FreePointsUIController* badge);

  int tabsCount() const { return static_cast<int>(tabs_.size()); }
  // Null past the last, or once gone.
  SchemeTabSelect* tab(int index) const;
  SchemesUIController* window(int index) const;
  ui::SchemesGamepadController* gamepadController() const { return gamepad_.get(); }
  engine::Animator* animator() const { return animator_.get(); }

 private:
  engine::Routine HideLater();
  void SetBadge(int count);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<SchemeTabSelect> schemesTab_;
  engine::Ref<SchemeTabSelect> tomesTab_;
  engine::Ref<ui::CounterUI> schemesCounter_;
  engine::Ref<ui::CounterUI> tomesCounter_;
  engine::Ref<SchemesUIController> schemesGrid_;
  engine::Ref<SchemesUIController> tomesGrid_;
  engine::Ref<ui::SchemesGamepadController> gamepad_;
  engine::Ref<FreePointsUIController> freePointsUIController_;
  // The two above, in the order of the tabs.
  std::vector<engine::Ref<SchemeTabSelect>> tabs_;
  std::vector<engine::Ref<SchemesUIController>> windows_;
  std::vector<std::uint64_t> tabSubscriptions_;
  engine::Coroutine hiding_;
};

}  // namespace heroes
