/*
 * Drives the options panel with simulated gamepad input and checks which row is framed, what gets
 * opened or changed, and when the pad lets go. The fixture builds the panel under a canvas, adds
 * the window, tab and pad controllers, and lets the opening fade finish before a test begins.
 * Input goes through InputState as a frame with the button down and a frame with it up. Results
 * are read back by transform path, from the controllers, or from the engine's quality settings, so
 * the tests depend on the names in the panel's layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/core/events/Subscriptions.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/SettingsItemSelectController.h"
#include "src/ui/SettingsTabController.h"
#include "src/ui/SettingsWindowController.h"
#include "src/ui/gamepad/GamepadSettingsController.h"
#include "src/ui/gamepad/GamepadSettingsDropdownController.h"
#include "src/ui/gamepad/GamepadSettingsTabController.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/scenes/Panels.h"
#include "tests/support/PanelLayouts.h"
#include "tests/settings/MenuActiveHeard.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GamepadButton;
using engine::InputState;
using settings::bl_AllOptionsPro;

// Row paths are given as page and row, so "Graphics/Quality" becomes
// "SettingsPanel/Pages/Graphics/Quality".
const std::string kPages = "SettingsPanel/Pages/";

// The run's options window as the run builds it, shown.
struct OptionsPad : ::testing::Test {
  // Registration comes first because the layouts are then instantiated by name.
  OptionsPad() {
    ui::PadActions::Register();
    scenes::RegisterLayouts();
    engine::Layouts::Instantiate("BrightnessImage", nullptr);
    // Under a canvas, where a dropdown's list opens.
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    menu = &testing_support::InstantiatePanel<bl_AllOptionsPro>("OptionsPanel", &canvas.transform());
    window = &menu->gameObject().AddComponent<ui::SettingsWindowController>();
    menu->gameObject().AddComponent<ui::SettingsTabController>();
    pad = &menu->gameObject().AddComponent<ui::GamepadSettingsController>();
    // The added components get one frame before Show. The 0.3 s afterwards cover the fade in, so
    // tests start with a panel that is fully shown and takes input.
    world.Step();
    window->Show();
    world.RunFor(0.3);
  }
  // Takes two frames. The release needs its own step, or two taps of the same button in a row
  // would look like one long hold.
  void Tap(GamepadButton button) {
    InputState::Get().SetGamepadButton(button, true);
    world.Step();
    InputState::Get().SetGamepadButton(button, false);
    world.Step();
  }
  // The path must exist below the panel: the result of Find is used without a check.
  engine::GameObject& At(const std::string& path) const { return menu->transform().Find(path)->gameObject(); }
  bool Framed(const std::string& row) const {
    return At(kPages + row + "/Selecting").GetComponent<ui::SettingsItemSelectController>()->isSelecting();
  }
  // The rows of the shown page whose frame is lit.
  std::vector<std::string> FramedRows(const std::string& page) const {
    // Children without a "Selecting" node are skipped. Collecting every lit row, and not just the
    // first, lets a comparison with a one-name list also fail when two rows are lit together.
    std::vector<std::string> lit;
    engine::Transform& rows = menu->transform().Find(kPages + page)->gameObject().transform();
    for (int i = 0; i < rows.childCount(); ++i) {
      engine::Transform* frame = rows.GetChild(i).Find("Selecting");
      if (frame && frame->gameObject().GetComponent<ui::SettingsItemSelectController>()->isSelecting()) {
        lit.push_back(rows.GetChild(i).gameObject().name());
      }
    }
    return lit;
  }
  float HintsAlpha() const { return At("SettingsPanel/GamepadHints").GetComponent<engine::CanvasGroup>()->alpha(); }
  engine::Dropdown& Dropdown(const std::string& row) const {
    return *At(kPages + row + "/Dropdown").GetComponent<engine::Dropdown>();
  }

  testing_support::TestWorld world;
  // Declared after world because it is built from one of its clients, and so it is also released
  // before the world is destroyed.
  engine::ContextScope scope{world.client(0)};
  bl_AllOptionsPro* menu = nullptr;
  ui::SettingsWindowController* window = nullptr;
  ui::GamepadSettingsController* pad = nullptr;
};

// The first press only takes the pad; then up and down frame one row at a time, wrapping at both
// ends, and left and right step the framed row's arrows.
TEST_F(OptionsPad, TheFirstPressTakesThePadThenRowsAreFramedOneAtATime) {
  EXPECT_EQ(HintsAlpha(), 0);
  Tap(GamepadButton::DpadDown);
  EXPECT_TRUE(pad->isActive());
  EXPECT_EQ(HintsAlpha(), 1);
  // Had the first press also moved the frame, TextureLimit would be lit here instead of the first
  // row.
  EXPECT_EQ(FramedRows("Graphics"), std::vector<std::string>{"Quality"});

  Tap(GamepadButton::DpadDown);
  EXPECT_EQ(FramedRows("Graphics"), std::vector<std::string>{"TextureLimit"});
  // The start value is read, not assumed. The + 1 below holds as long as this is not the last
  // choice, from which a step right would wrap to 0.
  const int limit = menu->CurrentTL();
  Tap(GamepadButton::DpadRight);
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(menu->CurrentTL(), limit + 1);
  Tap(GamepadButton::DpadLeft);
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(menu->CurrentTL(), limit);

  // The frame is on the second row, so the first up reaches Quality and the second wraps to the
  // last row.
  Tap(GamepadButton::DpadUp);
  Tap(GamepadButton::DpadUp);
  EXPECT_EQ(FramedRows("Graphics"), std::vector<std::string>{"Brightness"}) << "before the first is the last";
  Tap(GamepadButton::DpadDown);
  EXPECT_EQ(FramedRows("Graphics"), std::vector<std::string>{"Quality"}) << "past the last is the first";
}

TEST_F(OptionsPad, ChoosingATabWrapsAndMarksItsHeaderAndPage) {
  struct Case {
    int asked;
    int chosen;
    const char* tab;
  };
  // With four tabs, -1 goes to the last and 4 to the first. The 7 shows that this is not a modulo,
  // which would give 3: an index past the end goes to tab 0 however far past it is.
  for (const Case& c : {Case{-1, 3, "Controls"}, Case{4, 0, "Graphics"}, Case{1, 1, "Sound"}, Case{7, 0, "Graphics"}}) {
    pad->ChooseTab(c.asked);
    world.RunFor(0.3);
    EXPECT_EQ(pad->curTabNum(), c.chosen) << c.asked;
    EXPECT_FALSE(At(std::string("SettingsPanel/Tabs/") + c.tab).GetComponent<engine::Button>()->interactable()) << c.asked;
    EXPECT_TRUE(At(kPages + c.tab).activeSelf()) << c.asked;
  }
}

// The shoulder changes the tab; the new page takes the pad on its framed row and the old one lets go.
TEST_F(OptionsPad, TheShoulderMovesThePadToTheNextPage) {
  Tap(GamepadButton::DpadDown);
  Tap(GamepadButton::RightShoulder);
  world.RunFor(0.3);
  EXPECT_EQ(pad->curTabNum(), 1);
  EXPECT_TRUE(FramedRows("Graphics").empty());
  EXPECT_EQ(FramedRows("Sound"), std::vector<std::string>{"SoundVolume"});
  // From tab 1 the first press gives 0 and the second wraps to 3. The number is checked without
  // waiting, since it changes before any fade has run.
  Tap(GamepadButton::LeftShoulder);
  Tap(GamepadButton::LeftShoulder);
  EXPECT_EQ(pad->curTabNum(), 3);
}

// Use opens the framed dropdown on its chosen option; down marks the next one grey and scrolls the
// list to it; use picks it, which closes the row a frame later.
TEST_F(OptionsPad, ADropdownIsOpenedMarkedAndPickedWithThePad) {
  // Puts the engine on the menu's own index, so both start from the same level before the pick is
  // checked on each.
  engine::QualitySettings::SetQualityLevel(menu->CurrentQuality());
  Tap(GamepadButton::DpadDown);
  Tap(GamepadButton::South);
  engine::Dropdown& quality = Dropdown("Graphics/Quality");
  ASSERT_TRUE(quality.IsExpanded());
  ui::GamepadSettingsTabController* page = pad->CurrentTab();
  ASSERT_TRUE(page->isElementActive());
  const int start = menu->CurrentQuality();
  auto* marks = At(kPages + "Graphics/Quality/Dropdown").GetComponent<ui::GamepadSettingsDropdownController>();
  EXPECT_EQ(marks->optionNum(), start);

  // Up marks the option one index lower, for instance 2 from a start of 3, so the chosen option
  // must not be the first.
  Tap(GamepadButton::DpadUp);
  // The toggles belong to the open list. They are fetched while it is expanded and not used again
  // after the pick closes it.
  const std::vector<engine::Toggle*> items = quality.items();
  ASSERT_EQ(marks->optionNum(), start - 1);
  const engine::Color grey{0.5803922f, 0.5803922f, 0.5803922f, 1};
  EXPECT_EQ(items[static_cast<std::size_t>(start - 1)]->targetGraphic()->tint(), grey);
  EXPECT_EQ(items[static_cast<std::size_t>(start)]->targetGraphic()->tint(), items[0]->colors().normalColor);

  // The release frame inside Tap is the extra frame the row needs to close after the pick.
  Tap(GamepadButton::South);
  EXPECT_EQ(menu->CurrentQuality(), start - 1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), start - 1);
  EXPECT_FALSE(quality.IsExpanded());
  EXPECT_FALSE(page->isElementActive());
  EXPECT_EQ(FramedRows("Graphics"), std::vector<std::string>{"Quality"}) << "the row stays framed";
}

// The mark is clamped, not wrapped, and the list scrolls to 1 - index / (count - 1).
TEST_F(OptionsPad, TheOptionMarkIsClampedAndScrolledTo) {
  Tap(GamepadButton::DpadDown);
  Tap(GamepadButton::South);
  engine::Dropdown& quality = Dropdown("Graphics/Quality");
  auto* marks = At(kPages + "Graphics/Quality/Dropdown").GetComponent<ui::GamepadSettingsDropdownController>();
  const int count = static_cast<int>(quality.items().size());
  // At least three options make index 1 a middle one and keep the divisor count - 1 above zero.
  // With three, index 1 scrolls to 1 - 1/2 = 0.5, while the first gives 1 and the last 0.
  ASSERT_GE(count, 3);
  struct Case {
    int asked;
    int marked;
  };
  for (const Case& c : {Case{10, count - 1}, Case{-2, 0}, Case{1, 1}}) {
    marks->HighlightOption(c.asked);
    EXPECT_EQ(marks->optionNum(), c.marked) << c.asked;
    // The ScrollRect sits two parents above an option, so a change in the list's nesting must be
    // followed here.
    const auto* scroll = quality.items()[0]->transform().parent()->parent()->gameObject().GetComponent<engine::ScrollRect>();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - static_cast<float>(c.marked) / static_cast<float>(count - 1),
                1e-4f) << c.asked;
  }
}

// A slider taken up moves by a hundredth of its range each frame the stick is held; back lets it go.
TEST_F(OptionsPad, ASliderMovesWhileHeldAndBackLetsItGo) {
  Tap(GamepadButton::DpadDown);
  Tap(GamepadButton::RightShoulder);
  world.RunFor(0.3);
  Tap(GamepadButton::South);
  ASSERT_TRUE(pad->CurrentTab()->isElementActive());
  const float before = menu->soundVolumen();
  InputState::Get().SetGamepadAxis(engine::GamepadAxis::LeftX, -1);
  // Ten frames at a hundredth each make 0.1, for instance from 1 down to 0.9. The volume must
  // start at 0.1 or more for the full distance to show.
  for (int i = 0; i < 10; ++i) world.Step();
  InputState::Get().SetGamepadAxis(engine::GamepadAxis::LeftX, 0);
  world.Step();
  EXPECT_NEAR(menu->soundVolumen(), before - 0.1f, 1e-4f);

  Tap(GamepadButton::East);
  EXPECT_FALSE(pad->CurrentTab()->isElementActive());
  EXPECT_TRUE(menu->isShow()) << "back closes the row, not the window";
  // With the slider let go, down moves the frame between rows again.
  Tap(GamepadButton::DpadDown);
  EXPECT_EQ(FramedRows("Sound"), std::vector<std::string>{"MusicVolume"});
}

// The hide refuses input at once and drops the panel 0.4 s later; the game hears the menu is down a
// frame after that, and the pad's editing has ended.
TEST_F(OptionsPad, HidingFadesForFourTenthsThenEndsThePadsEditing) {
  // Created once the fixture's own showing is over, so the list starts empty and the hide is the
  // one entry expected in it.
  settings_tests::MenuActiveHeard heard;
  Tap(GamepadButton::DpadDown);
  Tap(GamepadButton::South);
  ASSERT_TRUE(Dropdown("Graphics/Quality").IsExpanded());

  window->Hide();
  auto* group = At("SettingsPanel").GetComponent<engine::CanvasGroup>();
  EXPECT_FALSE(group->interactable());
  // At 0.3 s of the 0.4 s fade the panel must still be up and partly transparent. The wait below
  // allows 0.15 s more, which reaches the end with a little slack.
  world.RunFor(0.3);
  EXPECT_TRUE(menu->isShow());
  EXPECT_GT(group->alpha(), 0);
  EXPECT_LT(group->alpha(), 1);
  EXPECT_TRUE(world.RunUntil([&] { return !menu->isShow(); }, 0.15));
  EXPECT_TRUE(heard.active.empty()) << "not in the frame it hides";
  world.Step();
  EXPECT_EQ(heard.active, std::vector<bool>{false});
  EXPECT_FALSE(pad->isActive());
  EXPECT_EQ(HintsAlpha(), 0);
  EXPECT_FALSE(Dropdown("Graphics/Quality").IsExpanded());
  EXPECT_TRUE(FramedRows("Graphics").empty());

  // Showing again must undo both things the hide changed, the alpha and the refusal of input.
  window->Show();
  world.RunFor(0.3);
  EXPECT_TRUE(menu->isShow());
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
}

// The close button and the pad's back at the rows both hide through the fade.
TEST_F(OptionsPad, TheCloseButtonAndBackFadeThePanelOut) {
  for (bool byPad : {false, true}) {
    if (byPad) {
      // The pad has to be taken before back can act on it. No row is opened, so East applies to
      // the window and not to a row.
      Tap(GamepadButton::DpadDown);
      Tap(GamepadButton::East);
    } else {
      At("SettingsPanel/Close").GetComponent<engine::Button>()->Press();
      world.RunFor(testing_support::kButtonPress);
    }
    EXPECT_TRUE(window->isHiding()) << byPad;
    world.RunFor(0.5);
    EXPECT_FALSE(menu->isShow()) << byPad;
    // The second round needs a shown window to hide, so each round ends by opening it again.
    window->Show();
    world.RunFor(0.3);
  }
}

}  // namespace
