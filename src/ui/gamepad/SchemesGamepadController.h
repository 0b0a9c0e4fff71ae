#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine
namespace heroes {
class SchemeUIController;
class SchemesPanelController;
}  // namespace heroes

namespace ui {

// The pad's side of the schemes window: one cell of the shown tab highlighted with its tooltip,
// bought with the pad's use; left and right step through the cells, the shoulders change the tab.
// Taking the pad highlights the current cell a frame later.
class SchemesGamepadController final : public GamepadWindowController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }
  void Update() override;

  void Activate() override;
  void Deactivate() override;

  void set_schemesPanelController(heroes::SchemesPanelController* panel);
  // The shown tab's cells in their order; the cell under the pad stays under it when it is listed.
  void SetSchemes(const std::vector<heroes::SchemeUIController*>& schemes);
  // Past either end the highlight wraps round.
  void SelectOption();
  void ApplyCurrentOption();
  // Shows that tab of the window and remembers it as the current one; a tab the window lacks is
  // ignored.
  void SelectTab(int tab);
  // The window showed another tab (a press, or opening on the first).
  void set_curTubNum(int tab) { curTubNum_ = tab; }
  void OnGameMenu(const bool& active) { isGameMenuActive_ = active; }

  int optionNum() const { return optionNum_; }
  void set_optionNum(int option) { optionNum_ = option; }
  int curTubNum() const { return curTubNum_; }
  const std::vector<engine::Ref<heroes::SchemeUIController>>& schemes() const { return schemes_; }

 private:
  engine::Routine ActivateNextFrame();
  void DeselectAll();
  heroes::SchemeUIController* Current() const;

  engine::Ref<engine::CanvasGroup> gamepadTooltipCnvsGr_;
  engine::Ref<heroes::SchemesPanelController> schemesPanelController_;
  std::vector<engine::Ref<heroes::SchemeUIController>> schemes_;
  bool isGameMenuActive_ = false;
  int optionNum_ = 0;
  int curTubNum_ = 0;
  engine::Coroutine activating_;
  core::Subscriptions subs_;
};

}  // namespace ui
