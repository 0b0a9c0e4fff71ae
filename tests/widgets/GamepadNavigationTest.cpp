/*
 * Checks how the pad moves through a window's buttons and how the pad passes between windows. The
 * fixture builds a selector over a row of buttons and records what comes out of it: selection
 * events, presses and deselects. Some tests call the selector directly to pin down index wrapping
 * and missing highlights; others go through InputState and world steps, where it must be active
 * and the in-game menu closed before it reacts. The last test covers the manager that decides
 * which window controller has the pad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/GamepadWindowController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"
#include "src/ui/gamepad/PadActions.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::GamepadButton;
using engine::InputState;
using ui::JoystickSelectUIButtonController;

// A window with n buttons in a row, each with its highlight when borders is set.
struct SelectorFixture : ::testing::Test {
  SelectorFixture() { ui::PadActions::Register(); }
  // Gives the first buttons a highlight and the rest null: Build(3, 1) makes three buttons, of
  // which just button 0 has one. The parameter hides the member of the same name, hence
  // this->borders below.
  void Build(int n, int borders) {
    GameObject& window = GameObject::Create<engine::RectTransform>("Window");
    selector = &window.AddComponent<JoystickSelectUIButtonController>();
    for (int i = 0; i < n; ++i) {
      GameObject& go = GameObject::Create<engine::RectTransform>("Button" + std::to_string(i));
      go.transform().SetParent(&window.transform());
      auto& button = go.AddComponent<engine::Button>();
      button.onClick().AddListener([this, i] { pressed.push_back(i); });
      GameObject* border = nullptr;
      if (i < borders) {
        border = &GameObject::Create<engine::RectTransform>("Border" + std::to_string(i));
        this->borders.push_back(border);
      }
      buttons.push_back(&button);
      selector->AddButton(&button, border);
    }
    // Subscribed after the buttons are added, so the record holds what happens from here on.
    selector->onSelect().Subscribe([this](engine::RectTransform& rect) { selected.push_back(&rect); });
    selector->onDeselectAll().Subscribe([this] { ++deselects; });
    world.Step();
  }
  // Works from the last selection event and not from currButton(), so tests can compare the two.
  // Returns -1 when nothing was reported or the rectangle belongs to no known button.
  int SelectedIndex() const {
    if (selected.empty()) return -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (&buttons[i]->rectTransform() == selected.back()) return static_cast<int>(i);
    }
    return -1;
  }
  void Tap(GamepadButton button) {
    InputState::Get().SetGamepadButton(button, true);
    world.Step();
    InputState::Get().SetGamepadButton(button, false);
    world.Step();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  JoystickSelectUIButtonController* selector = nullptr;
  std::vector<engine::Button*> buttons;
  std::vector<GameObject*> borders;
  std::vector<engine::RectTransform*> selected;
  std::vector<int> pressed;
  int deselects = 0;
};

TEST_F(SelectorFixture, TheIndexWrapsAtBothEnds) {
  struct Case {
    int index;
    int selects;
  };
  // With five buttons, 5 is one past the end and gives 0, and -1 is one before the start and gives
  // 4; 4 and 0 are the last valid indices on either side and stay as they are.
  const Case cases[] = {{5, 0}, {-1, 4}, {2, 2}, {4, 4}, {0, 0}};
  Build(5, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    selector->SetCurrButton(c.index);
    selector->SelectCurrentButton();
    EXPECT_EQ(selector->currButton(), c.selects);
    EXPECT_EQ(SelectedIndex(), c.selects);
    // Exactly one highlight may be lit, so the one from the case before must have been switched
    // off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(borders[static_cast<std::size_t>(i)]->activeSelf(), i == c.selects);
  }
}

// Mends: an empty list selects nothing (no index -1) and presses nothing; a list with fewer
// highlights than buttons never reads past them.
TEST_F(SelectorFixture, EmptyListsAndShortHighlightListsAreSafe) {
  Build(0, 0);
  selector->SetCurrButton(-1);
  selector->SelectCurrentButton();
  // With no buttons there is nothing to press, and the index is expected to stay at -1 instead of
  // wrapping to a button that does not exist.
  selector->UseCurButton();
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(selector->currButton(), -1);

  selector->Clear();
  // A second Build makes a new window and selector but appends to the fixture's lists. The indices
  // still match because the first one added no buttons.
  Build(3, 1);
  selector->SetCurrButton(2);
  selector->SelectCurrentButton();
  EXPECT_EQ(SelectedIndex(), 2);
  EXPECT_FALSE(borders[0]->activeSelf());
  // From the last of three buttons one step wraps to 0, the one button here that has a highlight
  // to light.
  selector->Step(1);
  EXPECT_EQ(SelectedIndex(), 0);
  EXPECT_TRUE(borders[0]->activeSelf());
}

TEST_F(SelectorFixture, WithoutHighlightsSelectingStillReportsAndDeselectsNothing) {
  Build(2, 0);
  selector->SetCurrButton(1);
  selector->SelectCurrentButton();
  EXPECT_EQ(SelectedIndex(), 1);
  EXPECT_EQ(deselects, 0);
}

TEST_F(SelectorFixture, ThePadMovesAndPressesOnlyWhileTheSelectorHasIt) {
  Build(3, 3);
  Tap(GamepadButton::DpadRight);
  EXPECT_TRUE(selected.empty()) << "not active yet";

  GameObject& field = GameObject::Create<engine::RectTransform>("NameField");
  // Something else holds the focus first, to show that taking the pad does not steal it but the
  // first pad move does.
  engine::EventSystem::current().SetSelectedGameObject(&field);
  selector->Activate();
  EXPECT_FALSE(selector->isSelectingMode()) << "it takes the pad a frame later";
  world.Step();
  EXPECT_TRUE(selector->isSelectingMode());
  EXPECT_EQ(SelectedIndex(), 0);
  EXPECT_EQ(engine::EventSystem::current().currentSelectedGameObject(), &field) << "focus stays until the pad acts";
  // Left from button 0 wraps to button 2, and this first action also clears the focus from the
  // field.
  Tap(GamepadButton::DpadLeft);
  EXPECT_EQ(engine::EventSystem::current().currentSelectedGameObject(), nullptr);
  EXPECT_EQ(SelectedIndex(), 2);
  Tap(GamepadButton::DpadDown);  // across the row's axis
  EXPECT_EQ(SelectedIndex(), 2);
  // The stick is held over for two steps. It moves from 2 to 0 once; a move on each step would
  // have ended on 1.
  InputState::Get().SetGamepadAxis(engine::GamepadAxis::LeftX, 0.9f);
  world.Step();
  world.Step();
  EXPECT_EQ(SelectedIndex(), 0) << "one step per push of the stick";
  // The stick is centred before the press, so that South acts on button 0 with no further movement
  // mixed in.
  InputState::Get().SetGamepadAxis(engine::GamepadAxis::LeftX, 0.0f);
  Tap(GamepadButton::South);
  EXPECT_EQ(pressed, std::vector<int>{0});

  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(true);
  Tap(GamepadButton::South);
  EXPECT_EQ(pressed.size(), 1u) << "the in-game menu has the pad";
  // The menu is closed again before the selector is deactivated; otherwise the last tap could be
  // ignored because of the menu and would prove nothing about Deactivate().
  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(false);

  selector->Deactivate();
  EXPECT_FALSE(selector->isSelectingMode());
  for (GameObject* border : borders) EXPECT_FALSE(border->activeSelf());
  Tap(GamepadButton::South);
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(SelectorFixture, WindowShowAndHideCountOnTheHudOnlyWhenThereIsOne) {
  Build(1, 1);
  selector->OnWindowShow();
  selector->OnWindowHide();  // no HUD in this scene: nothing to count, nothing breaks

  auto& hud = GameObject::Create<engine::RectTransform>("HUD").AddComponent<hud::HUDManager>();
  selector->OnWindowShow();
  selector->OnWindowShow();
  EXPECT_EQ(hud.windowsOpenCount(), 2);
  selector->OnWindowHide();
  selector->OnWindowHide();
  // One hide more than there were shows: the count goes 2, 1, 0 and must stay at 0, not turn
  // negative.
  selector->OnWindowHide();
  EXPECT_EQ(hud.windowsOpenCount(), 0);
}

// Adds nothing of its own, so the hand-over below exercises the base controller's behaviour.
struct Controller final : ui::GamepadWindowController {};

TEST_F(SelectorFixture, TheManagerHandsThePadOverAndBackReturnsItToTheMainWindow) {
  auto& manager = GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  EXPECT_EQ(ui::GamepadWindowManager::Get(), &manager);
  EXPECT_TRUE(manager.IsMainWindowActive()) << "neither controller is set";
  auto& main = GameObject::Create("Main").AddComponent<Controller>();
  auto& shop = GameObject::Create("Shop").AddComponent<Controller>();
  manager.SetMain(&main);
  EXPECT_TRUE(main.IsActive());
  manager.SetWindowController(&shop);
  EXPECT_FALSE(main.IsActive());
  EXPECT_TRUE(shop.IsActive());
  EXPECT_FALSE(manager.IsMainWindowActive());
  // East sends the pad back to the main controller although nobody calls the manager; the step
  // inside Tap is what lets it react.
  Tap(GamepadButton::East);
  EXPECT_TRUE(manager.IsMainWindowActive());
  EXPECT_TRUE(main.IsActive());
  EXPECT_FALSE(shop.IsActive());

  // Held through a Ref because the duplicate is expected to be gone after the step: the Ref then
  // tests false, where a raw pointer would keep its old value.
  engine::Ref<ui::GamepadWindowManager> second =
      &GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  world.Step();
  EXPECT_EQ(ui::GamepadWindowManager::Get(), &manager) << "the first, kept one stays";
  EXPECT_FALSE(second);
}

}  // namespace
