/*
 * Checks the gamepad help card and the small pad hints around the screen by feeding pad state into
 * InputState and stepping the world. The help tests follow one card as it opens and closes by
 * call, by pad button, by a disconnected pad and by the in-game menu, and watch the HUD's count of
 * open windows stay in balance. The glyph tests build a single image or button and check that its
 * picture or hint follows the connected pad. Input is read while the world steps, so a change of
 * state is followed by a step before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/CursorUIController.h"
#include "src/ui/gamepad/GamepadHelpPanelController.h"
#include "src/ui/gamepad/GamepadKeyUIController.h"
#include "src/ui/gamepad/GamepadWindowController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/PadHint.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::GamepadButton;
using engine::GamepadFamily;
using engine::InputState;
using ui::GamepadHelpPanelController;

// The pad's help as a scene builds it, with the kept pad manager; a HUD only when asked for.
struct HelpFixture : ::testing::Test {
  // The pad actions and the manager are in place before Build() creates the help, which gets the
  // pad through them.
  HelpFixture() {
    ui::PadActions::Register();
    manager = &GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  }
  // The HUD, when wanted, is created before the help, and the closing step lets the new objects
  // run once before a test looks at them.
  void Build(bool withHud) {
    if (withHud) hud = &GameObject::Create<engine::RectTransform>("HUD").AddComponent<hud::HUDManager>();
    help = &testing_support::InstantiatePanel<GamepadHelpPanelController>("GamepadHelp");
    root = &help->gameObject();
    world.Step();
  }
  void Connect(GamepadFamily family) {
    InputState::Get().SetGamepadConnected(true);
    InputState::Get().SetGamepadFamily(family);
    world.Step();
  }
  // One step with the button down and one with it up. Without the release, a second Tap of the
  // same button would be no new press.
  void Tap(GamepadButton button) {
    InputState::Get().SetGamepadButton(button, true);
    world.Step();
    InputState::Get().SetGamepadButton(button, false);
    world.Step();
  }
  // The result of the lookup is dereferenced unchecked, so the path must exist in the panel's
  // layout.
  GameObject& At(const std::string& path) const { return engine::Layouts::Find(root, path)->gameObject(); }
  // The card and the hints are shown and hidden through their group's alpha, while the pictures
  // and the start tooltip are switched by active state; the helpers below keep to that split.
  float CardAlpha() const { return At("Help").GetComponent<engine::CanvasGroup>()->alpha(); }
  float HintAlpha(const std::string& path) const { return At(path).GetComponent<engine::CanvasGroup>()->alpha(); }
  bool StartTooltipShown() const { return At("PadHints/StartTooltip").activeSelf(); }
  bool Shown(const std::string& picture) const { return At("Help/Frame/" + picture).activeSelf(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  ui::GamepadWindowManager* manager = nullptr;
  hud::HUDManager* hud = nullptr;
  GamepadHelpPanelController* help = nullptr;
  GameObject* root = nullptr;
};

TEST_F(HelpFixture, TheHelpOpensOnlyWhileNoHudWindowIsOpenAndClosesOnlyWhatItOpened) {
  Build(true);
  hud->set_windowsOpenCount(1);  // the pause window
  // Another window is already counted, so the call must change nothing: no card, no picture, and
  // the tooltip still invites.
  help->ShowHelp();
  EXPECT_FALSE(help->isWindowOpen());
  EXPECT_EQ(hud->windowsOpenCount(), 1);
  EXPECT_FLOAT_EQ(CardAlpha(), 0.0f);
  EXPECT_FALSE(Shown("xboxHelpImg"));
  EXPECT_TRUE(StartTooltipShown());
  help->HideHelp();
  EXPECT_EQ(hud->windowsOpenCount(), 1) << "a hide without a show takes nothing from the count";

  hud->set_windowsOpenCount(0);
  help->ShowHelp();
  // A repeated show must not add to the count, because the hides below would then leave the HUD
  // believing a window is open.
  help->ShowHelp();
  EXPECT_TRUE(help->isWindowOpen());
  EXPECT_EQ(hud->windowsOpenCount(), 1) << "it counts itself once";
  EXPECT_FLOAT_EQ(CardAlpha(), 1.0f);
  EXPECT_FALSE(StartTooltipShown());
  help->HideHelp();
  help->HideHelp();
  EXPECT_FALSE(help->isWindowOpen());
  EXPECT_EQ(hud->windowsOpenCount(), 0);
  EXPECT_FLOAT_EQ(CardAlpha(), 0.0f);
  EXPECT_FALSE(Shown("xboxHelpImg"));
  EXPECT_FALSE(Shown("psHelpImg"));
  help->ShowHelp();
  EXPECT_FALSE(StartTooltipShown()) << "the invitation is gone once the help was opened";
}

TEST_F(HelpFixture, ThePadsViewButtonTogglesTheHelpWithThePictureOfThatPad) {
  Build(true);
  // No pad has been connected yet, so the press reaches the input state but must not open the
  // card.
  Tap(GamepadButton::Back);
  EXPECT_FALSE(help->isWindowOpen()) << "no pad, no pad help";
  EXPECT_FLOAT_EQ(HintAlpha("PadHints"), 0.0f);

  struct Case {
    GamepadFamily family;
    const char* picture;
    const char* other;
  };
  // Both families run on the same help object, so the second pass also proves that the picture of
  // the first pad is put away when the family changes.
  for (const Case& c : {Case{GamepadFamily::Xbox, "xboxHelpImg", "psHelpImg"},
                        Case{GamepadFamily::PlayStation, "psHelpImg", "xboxHelpImg"}}) {
    SCOPED_TRACE(c.picture);
    Connect(c.family);
    EXPECT_FLOAT_EQ(HintAlpha("PadHints"), 1.0f);
    Tap(GamepadButton::Back);
    EXPECT_TRUE(help->isWindowOpen());
    EXPECT_EQ(hud->windowsOpenCount(), 1);
    EXPECT_TRUE(Shown(c.picture));
    EXPECT_FALSE(Shown(c.other));
    Tap(GamepadButton::Back);
    EXPECT_FALSE(help->isWindowOpen());
    EXPECT_EQ(hud->windowsOpenCount(), 0);
    // Back closes it too, and so does the card's close button.
    Tap(GamepadButton::Back);
    // East is the pad's back action; it must close the card that the tap before it opened.
    Tap(GamepadButton::East);
    EXPECT_FALSE(help->isWindowOpen());
    Tap(GamepadButton::Back);
    Tap(GamepadButton::South);
    // The click takes effect only after the button's press time, so the world has to run that long
    // before the card can be expected closed.
    world.RunFor(testing_support::kButtonPress);
    EXPECT_FALSE(help->isWindowOpen()) << "the pad's use pressed the close button it selects";
    EXPECT_EQ(hud->windowsOpenCount(), 0);
  }

  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(true);
  Tap(GamepadButton::Back);
  EXPECT_FALSE(help->isWindowOpen()) << "the in-game menu has the pad";
  // Released again, since the next tap has to open the card for the disconnect check.
  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(false);
  Tap(GamepadButton::Back);
  ASSERT_TRUE(help->isWindowOpen());
  // Pulling the pad while the card is open must close it and give its place in the count back, as
  // there is no pad button left to do it with.
  InputState::Get().SetGamepadConnected(false);
  world.Step();
  EXPECT_FALSE(help->isWindowOpen()) << "the pad it speaks of has gone";
  EXPECT_EQ(hud->windowsOpenCount(), 0);
}

// The menu has no HUD: the help opens and closes there, counting nothing.
TEST_F(HelpFixture, WithoutAHudTheHelpStillOpensAndCloses) {
  Build(false);
  // A pad is still needed here: the tap opens nothing without one, HUD or no HUD.
  Connect(GamepadFamily::Xbox);
  Tap(GamepadButton::Back);
  EXPECT_TRUE(help->isWindowOpen());
  EXPECT_FLOAT_EQ(CardAlpha(), 1.0f);
  Tap(GamepadButton::Back);
  EXPECT_FALSE(help->isWindowOpen());
  EXPECT_FLOAT_EQ(CardAlpha(), 0.0f);
}

TEST_F(HelpFixture, TheCursorPointsAtTheCloseButtonWhileTheCardHasThePadAndTheBackHintShows) {
  Build(true);
  Connect(GamepadFamily::Xbox);
  ui::CursorUIController* cursor = ui::CursorUIController::Get();
  ASSERT_NE(cursor, nullptr);
  EXPECT_FALSE(cursor->isShown());
  // The back hint is tied to the card having the pad: 0 before opening, 1 while open, and 0 again
  // after East closes it.
  EXPECT_FLOAT_EQ(HintAlpha("Help/Frame/BackHint"), 0.0f);
  Tap(GamepadButton::Back);
  EXPECT_TRUE(cursor->isShown());
  // Both rectangles are taken in world space because the cursor and the button are compared across
  // different parents.
  const engine::Rect close = At("Help/Frame/Close").GetComponent<engine::Button>()->rectTransform().worldRect();
  const engine::Rect at = static_cast<engine::RectTransform&>(cursor->transform()).worldRect();
  // The cursor's right edge should meet the button's left edge, and their vertical centres should
  // agree, each within half a unit.
  EXPECT_NEAR(at.xMax(), close.x, 0.5f) << "its tip at the button's left edge";
  EXPECT_NEAR(at.center().y, close.center().y, 0.5f);
  EXPECT_FLOAT_EQ(HintAlpha("Help/Frame/BackHint"), 1.0f) << "back goes somewhere now";
  EXPECT_FLOAT_EQ(HintAlpha("Help/Frame/Close/UseHint"), 1.0f);
  Tap(GamepadButton::East);
  EXPECT_FALSE(help->isWindowOpen());
  EXPECT_FALSE(cursor->isShown());
  EXPECT_FLOAT_EQ(HintAlpha("Help/Frame/BackHint"), 0.0f);
}

struct GlyphFixture : ::testing::Test {
  // The sprite is set before the controller is added, so the key's name is already there when the
  // controller first looks. The image member points at the glyph made last.
  ui::GamepadKeyUIController& Glyph(const std::string& sprite) {
    GameObject& go = GameObject::Create<engine::RectTransform>("Glyph");
    image = &go.AddComponent<engine::Image>();
    image->set_sprite(sprite);
    return go.AddComponent<ui::GamepadKeyUIController>();
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::Image* image = nullptr;
};

TEST_F(GlyphFixture, AKeyShowsTheGlyphOfTheConnectedPadAndNoneWithoutOne) {
  const auto& glyph = Glyph("PadXboxEast");
  struct Case {
    bool connected;
    GamepadFamily family;
    bool shown;
    const char* sprite;
  };
  // The rows run in order on one glyph, so each starts from the state the row before left: the pad
  // goes away and returns, and the family switches in both directions.
  const Case cases[] = {
      {false, GamepadFamily::Xbox, false, "PadXboxEast"},
      {true, GamepadFamily::PlayStation, true, "PadPlayStationEast"},
      {true, GamepadFamily::Xbox, true, "PadXboxEast"},
      {false, GamepadFamily::PlayStation, false, "PadXboxEast"},
      {true, GamepadFamily::PlayStation, true, "PadPlayStationEast"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.connected) + " " + c.sprite);
    InputState::Get().SetGamepadConnected(c.connected);
    InputState::Get().SetGamepadFamily(c.family);
    world.Step();
    EXPECT_EQ(image->enabled(), c.shown);
    // While the image is disabled its sprite is not checked; in those rows the name serves just as
    // a label in the trace.
    if (c.shown) EXPECT_EQ(image->sprite(), c.sprite);
    EXPECT_EQ(glyph.isGamepadSetted(), c.connected);
    EXPECT_EQ(glyph.isKeyboardSetted(), !c.connected);
  }
}

TEST_F(GlyphFixture, AnImageThatNamesNoPadKeyIsLeftAlone) {
  Glyph("ButtonBlue");
  // A connected PlayStation pad is the setting that renames an Xbox glyph in the test above, so an
  // image left unchanged here was really skipped.
  InputState::Get().SetGamepadConnected(true);
  InputState::Get().SetGamepadFamily(GamepadFamily::PlayStation);
  world.Step();
  EXPECT_EQ(image->sprite(), "ButtonBlue");
  EXPECT_TRUE(image->enabled());
}

// A button's pad hint shows only while the button takes presses.
TEST_F(GlyphFixture, AButtonsHintFollowsThePadAndTheButton) {
  GameObject& host = GameObject::Create<engine::RectTransform>("Button");
  auto& button = host.AddComponent<engine::Button>();
  GameObject& hint = GameObject::Create<engine::RectTransform>("Hint");
  hint.transform().SetParent(&host.transform());
  auto& group = hint.AddComponent<engine::CanvasGroup>();
  hint.AddComponent<ui::GamepadButtonUIController>();
  // Sets both conditions, lets one step pass and returns the hint's alpha, so each line below is
  // one pad and button combination. The last call repeats an earlier one to show that the hint
  // returns after the button was disabled.
  const auto alphaWith = [&](bool pad, bool interactable) {
    InputState::Get().SetGamepadConnected(pad);
    button.set_interactable(interactable);
    world.Step();
    return group.alpha();
  };
  EXPECT_FLOAT_EQ(alphaWith(false, true), 0.0f);
  EXPECT_FLOAT_EQ(alphaWith(true, true), 1.0f);
  EXPECT_FLOAT_EQ(alphaWith(true, false), 0.0f);
  EXPECT_FLOAT_EQ(alphaWith(true, true), 1.0f);
  EXPECT_FALSE(group.blocksRaycasts()) << "a hint takes no pointer from its button";
}

}  // namespace
