/*
 * Drives the options window from the pad. Start pairs each tab button with its page's controller,
 * so curTabNum_ indexes both lists. While the window shows, Update reads one PadInput a frame and
 * gives it to a single taker: the open element, TakePad when the pad is not yet held, ChooseTab or
 * DriveRows. An open dropdown or slider is left through LeaveElement, which publishes the closing
 * event one frame later.
 */
#include "src/ui/gamepad/GamepadSettingsController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Listen.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/GamepadSettingsEvents.h"
#include "src/ui/SettingsWindowController.h"
#include "src/ui/gamepad/GamepadSettingsDropdownController.h"
#include "src/ui/gamepad/GamepadSettingsSliderController.h"
#include "src/ui/gamepad/GamepadSettingsTabController.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/SettingsDropdownController.h"

namespace ui {
namespace {

// A row's own button, pressed as the pointer would.
bool PressRowButton(engine::Component& row, const char* name) {
  // A row without a child of this name, or whose button is not interactable, gives false and
  // nothing is pressed.
  engine::Transform* at = row.transform().Find(name);
  auto* button = at ? at->gameObject().GetComponent<engine::Button>() : nullptr;
  if (!button || !button->IsInteractable()) return false;
  button->Press();
  return true;
}

}  // namespace

void GamepadSettingsController::Start() {
  settingsController_ = GetComponent<settings::bl_AllOptionsPro>();
  if (!settingsController_) {
    engine::Log::Error("GamepadSettingsController: no options menu on its object");
    return;
  }
  // Both lists grow together, with a null controller where a tab has no page, so that one index
  // stays valid for both.
  for (const engine::Ref<engine::Button>& tab : settingsController_->tabButtons()) {
    tabs_.push_back(tab);
    engine::Transform* page = tab ? transform().Find("SettingsPanel/Pages/" + tab->gameObject().name()) : nullptr;
    tabsControllers_.emplace_back(page ? page->gameObject().GetComponent<GamepadSettingsTabController>() : nullptr);
  }
  if (engine::Transform* hints = transform().Find("SettingsPanel/GamepadHints")) {
    tooltipCnvsGrp_ = hints->gameObject().GetComponent<engine::CanvasGroup>();
  }
  if (tooltipCnvsGrp_) tooltipCnvsGrp_->set_alpha(0);
  showListener_ = engine::Listen(settingsController_->onShowChange(), this, &GamepadSettingsController::OnShowChange);
}

void GamepadSettingsController::OnDestroy() {
  if (settingsController_) settingsController_->onShowChange().RemoveListener(showListener_);
}

void GamepadSettingsController::OnShowChange(bool shown) {
  // Closing always ends the pad's editing.
  if (!shown) Deactivate();
}

GamepadSettingsTabController* GamepadSettingsController::CurrentTab() const {
  // curTabNum_ starts at 0 while the list may still be empty, so the range is checked before
  // indexing; callers must handle null.
  if (curTabNum_ < 0 || curTabNum_ >= static_cast<int>(tabsControllers_.size())) return nullptr;
  return tabsControllers_[static_cast<std::size_t>(curTabNum_)].get();
}

void GamepadSettingsController::Deactivate() {
  if (GamepadSettingsTabController* tab = CurrentTab()) tab->Deactivate();
  isActive_ = false;
  if (tooltipCnvsGrp_) tooltipCnvsGrp_->set_alpha(0);
}

void GamepadSettingsController::ChooseTab(int index) {
  const int count = static_cast<int>(tabs_.size());
  if (count == 0) return;
  // Past either end it goes to the opposite one: with 4 tabs, 4 gives 0 and -1 gives 3.
  curTabNum_ = index >= count ? 0 : index < 0 ? count - 1 : index;
  settingsController_->ChangeWindow(curTabNum_);
  settingsController_->ChangeSelectionButton(tabs_[static_cast<std::size_t>(curTabNum_)].get());
  // The new tab is let go along with the rest, then taken again below only if the pad is
  // navigating. Otherwise just the page changes.
  for (const engine::Ref<GamepadSettingsTabController>& tab : tabsControllers_) {
    if (tab) tab->Deactivate();
  }
  if (!isActive_) return;
  if (GamepadSettingsTabController* tab = CurrentTab()) {
    tab->set_isActive(true);
    tab->HighlightElement(tab->curElementNum());
  }
}

void GamepadSettingsController::TakePad() {
  isActive_ = true;
  if (tooltipCnvsGrp_) tooltipCnvsGrp_->set_alpha(1);
  if (GamepadSettingsTabController* tab = CurrentTab()) {
    tab->set_isActive(true);
    tab->HighlightElement(tab->curElementNum());
  }
}

GamepadSettingsController::PadInput GamepadSettingsController::ReadPad() {
  const engine::InputActions& actions = engine::InputActions::Get();
  PadInput pad;
  const engine::Vector2 stick =
      stick_.Step(engine::GamepadAxis::LeftX, engine::Input::GetGamepadAxis(engine::GamepadAxis::LeftX)) +
      stick_.Step(engine::GamepadAxis::LeftY, engine::Input::GetGamepadAxis(engine::GamepadAxis::LeftY));
  // Each bracket counts as 0 or 1, so right alone gives 1, left alone -1, and both together cancel
  // to 0.
  pad.across = (actions.GetActionDown(PadActions::kRight) || stick.x > 0) - (actions.GetActionDown(PadActions::kLeft) || stick.x < 0);
  // Stick y is positive upwards while row numbers grow downwards, hence the opposite signs: y
  // below 0 gives 1, the next row.
  pad.down = (actions.GetActionDown(PadActions::kDown) || stick.y < 0) - (actions.GetActionDown(PadActions::kUp) || stick.y > 0);
  const float leftX = engine::Input::GetGamepadAxis(engine::GamepadAxis::LeftX);
  // Reads the axis itself, not its steps, so a stick kept beyond kPush moves a slider on every
  // frame.
  pad.held = (actions.GetAction(PadActions::kRight) || leftX > engine::StickSteps::kPush) -
             (actions.GetAction(PadActions::kLeft) || leftX < -engine::StickSteps::kPush);
  pad.tab = actions.GetActionDown(PadActions::kNextTab) - actions.GetActionDown(PadActions::kPrevTab);
  pad.use = actions.GetActionDown(PadActions::kUse);
  pad.back = actions.GetActionDown(PadActions::kBack);
  return pad;
}

void GamepadSettingsController::Update() {
  if (!settingsController_ || !settingsController_->isShow()) return;
  const PadInput pad = ReadPad();
  GamepadSettingsTabController* tab = CurrentTab();
  // Comes before the any() check, because any() leaves out held, which moves a slider, and because
  // a list closed by the pointer must be noticed without a pad press.
  if (tab && tab->isElementActive()) {
    DriveOpenElement(*tab, pad);
    return;
  }
  if (!pad.any()) return;
  // The pad is this window's: the event system's own selection would act on the same press.
  engine::EventSystem::current().SetSelectedGameObject(nullptr);
  // The first press only takes the pad and frames the remembered row; it does not also change tab,
  // move or press anything.
  if (!isActive_) {
    TakePad();
    return;
  }
  if (pad.tab != 0) {
    ChooseTab(curTabNum_ + pad.tab);
    return;
  }
  if (tab) DriveRows(*tab, pad);
}

// Handles one action a frame, in the order back, up or down, left or right, use. With down and use
// pressed together, only the row changes.
void GamepadSettingsController::DriveRows(GamepadSettingsTabController& tab, const PadInput& pad) {
  if (pad.back) {
    if (auto* window = GetComponent<SettingsWindowController>()) window->Hide();
    return;
  }
  if (pad.down != 0) {
    tab.HighlightElement(tab.curElementNum() + pad.down);
    return;
  }
  GamepadSettingsElementController* element = tab.CurrentElement();
  if (!element) return;
  if (pad.across != 0) {
    PressRowButton(*element, pad.across > 0 ? "Next" : "Previous");
    return;
  }
  if (!pad.use) return;
  // Dropdowns and sliders are opened and then receive the input themselves; another kind of row is
  // treated as a switch and has its "Toggle" button pressed.
  const bool opens = dynamic_cast<SettingsDropdownController*>(element) || dynamic_cast<GamepadSettingsSliderController*>(element);
  if (opens) {
    tab.SelectElement();
  } else {
    PressRowButton(*element, "Toggle");
  }
}

void GamepadSettingsController::DriveOpenElement(GamepadSettingsTabController& tab, const PadInput& pad) {
  // The element is still open while LeaveElement waits, so without this check another press, or an
  // empty list, would start a second routine.
  if (leaving_) return;
  GamepadSettingsElementController* element = tab.CurrentElement();
  if (auto* dropdown = dynamic_cast<SettingsDropdownController*>(element)) {
    GamepadSettingsDropdownController* options = dropdown->optionsHighlighter();
    // A pointer pick closed the list under the pad.
    if (pad.back || options->optionCount() == 0) {
      StartCoroutine(LeaveElement());
    } else if (pad.use) {
      core::GlobalEventManager::Get().GetEvent<core::GamepadDropdownOptionSelectEvent>().Publish(options->optionNum());
    } else if (pad.down != 0) {
      options->HighlightOption(options->optionNum() + pad.down);
    }
  } else if (auto* slider = dynamic_cast<GamepadSettingsSliderController*>(element)) {
    if (pad.back || pad.use) {
      // A slider has already moved while held, so use has nothing left to confirm and closes it
      // just as back does.
      StartCoroutine(LeaveElement());
    } else if (pad.held != 0) {
      slider->Move(pad.held);
    }
  } else {
    // An open element of neither kind, or none at all, is left at once; otherwise Update would
    // keep coming here and the rows would stay out of reach.
    StartCoroutine(LeaveElement());
  }
}

// Waits a frame before publishing, so that in the frame of the closing press the element still
// counts as open.
engine::Routine GamepadSettingsController::LeaveElement() {
  leaving_ = true;
  co_await engine::NextFrame{};
  // Cleared before publishing, so input is handled again even if the element stays open after the
  // event.
  leaving_ = false;
  core::GlobalEventManager::Get().GetEvent<core::GamepadSettingsDeactivateCurrentElement>().Publish();
}

}  // namespace ui
