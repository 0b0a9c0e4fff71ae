/*
 * Plays dialogues through the dialogue window and checks what it shows and how often it reports an
 * end. StartDialogue on a character opens the window at the first sentence; each continue moves on
 * by one, and the one after the last sentence closes the window and calls the character's
 * OnDialogueEnd. TalkingCharacter counts those calls, and the tests compare that count with
 * sentenceIndex and isShown. The characters of a test share one window, so a later StartDialogue
 * takes it over. The last test goes through the same steps with a gamepad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/loc/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "src/core/data/DialogueData.h"
#include "src/dungeon/objects/DialogueController.h"
#include "src/hud/HUDManager.h"
#include "src/ui/DialogueWindowController.h"
#include "src/ui/gamepad/DialogueWindowGamepadController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/PadActions.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// A character that counts the ends of its dialogues; with chained, the first end starts the next.
class TalkingCharacter final : public dungeon::DialogueController {
 public:
  // The count rises before the check, so the first end sees 1 and starts again while the second
  // sees 2 and stops; the chain cannot run on forever.
  void OnDialogueEnd() override {
    ++ends;
    if (chained && ends == 1) StartDialogue(0);
  }
  int ends = 0;
  bool chained = false;
};

class Dialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    data.characterIcon = "guild_master";
    // Dialogue 0 has three sentences and a button label for each, paired by position. Dialogue 1
    // has neither, for the empty case.
    data.dialogues = {{{"tkHello", "tkWelcome", "tkBye"}, {"tkNext", "tkNext", "tkClose"}}, {{}, {}}};
    window = &testing_support::InstantiatePanel<ui::DialogueWindowController>("DialogueWindow");
  }
  // Both lookups are dereferenced unchecked, so path must name an existing child of the given
  // transform that carries a W.
  template <class W>
  static W& Widget(engine::Transform& window, const char* path) {
    return *window.Find(path)->gameObject().GetComponent<W>();
  }
  // Each call makes another character, and all of them are given the same data.
  TalkingCharacter& Character() {
    auto& character = engine::GameObject::Create("Character").AddComponent<TalkingCharacter>();
    character.set_dialogueData(&data);
    return character;
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  core::DialogueData data;
  ui::DialogueWindowController* window = nullptr;
};

TEST_F(Dialogue, EachContinueShowsTheNextSentenceAndClosingAfterTheLastReportsTheEndOnce) {
  TalkingCharacter& character = Character();
  character.StartDialogue(0);
  ASSERT_TRUE(window->isShown());
  engine::Transform& shown = *window->transform().Find("dialogueWindow");
  EXPECT_EQ(Widget<engine::Image>(shown, "characterIcon").sprite(), "guild_master");
  for (int sentence = 0; sentence < 3; ++sentence) {
    EXPECT_EQ(window->sentenceIndex(), sentence);
    EXPECT_EQ(Widget<engine::Text>(shown, "sentence").text(), engine::Localization::Translate(data.dialogues[0].sentencesTks[sentence]));
    EXPECT_EQ(Widget<engine::LocalizedText>(shown, "continueButton/text").term(), data.dialogues[0].optionsTks[sentence]);
    // Read before the press, so the end must still be unreported while the last sentence is on
    // screen; the third press is the one that closes.
    EXPECT_EQ(character.ends, 0);
    Widget<engine::Button>(shown, "continueButton").Press();
    // A press on the button itself needs world time to take effect. The tests that call
    // OnContinueClick directly do without this wait.
    world.RunFor(testing_support::kButtonPress);
  }
  EXPECT_FALSE(window->isShown());
  EXPECT_EQ(character.ends, 1);
  window->Hide();  // the callback is forgotten once called
  EXPECT_EQ(character.ends, 1);
}

TEST_F(Dialogue, ADialogueWithoutSentencesOpensNothingAndNeverEnds) {
  TalkingCharacter& character = Character();
  character.StartDialogue(1);
  EXPECT_FALSE(window->isShown());
  // With no dialogue open, neither of the two ways to end one may report an end.
  window->OnContinueClick();
  window->Hide();  // a window never shown has nothing to end
  EXPECT_EQ(character.ends, 0);
}

TEST_F(Dialogue, ASecondCharacterTakesTheWindowAndOnlyItsEndIsReported) {
  TalkingCharacter& first = Character();
  TalkingCharacter& second = Character();
  first.StartDialogue(0);
  // Takes the first dialogue to sentence 1, so that the 0 expected below shows the takeover
  // starting afresh rather than going on from there.
  window->OnContinueClick();
  second.StartDialogue(0);
  EXPECT_EQ(window->sentenceIndex(), 0);
  for (int i = 0; i < 3; ++i) window->OnContinueClick();
  EXPECT_EQ(first.ends, 0);
  EXPECT_EQ(second.ends, 1);
}

TEST_F(Dialogue, ACharacterGoneBeforeTheWindowClosesIsNotCalled) {
  TalkingCharacter& character = Character();
  character.StartDialogue(0);
  engine::Destroy(character.gameObject());
  // Gives the world a step to carry out the destruction before the window is hidden.
  world.Step();
  window->Hide();  // would reach the freed character without its weak hold
  EXPECT_FALSE(window->isShown());
}

// The window counts once among the HUD's windows however many dialogues take it over; hidden
// before the last sentence it ends its dialogue once and forgets it.
TEST_F(Dialogue, HiddenEarlyTheDialogueEndsOnceAndTheHudCountsTheWindowOnce) {
  // The HUD is created before the first dialogue so that it is there to count the window's
  // opening.
  auto& hud = engine::GameObject::Create("HUD").AddComponent<hud::HUDManager>();
  TalkingCharacter& character = Character();
  character.StartDialogue(0);
  EXPECT_EQ(hud.windowsOpenCount(), 1);
  window->OnContinueClick();
  // Started again from sentence 1 without closing in between. The dialogue cut off this way
  // reports nothing, so two starts give one end below.
  character.StartDialogue(0);
  EXPECT_EQ(hud.windowsOpenCount(), 1) << "the shown window taken over";
  window->OnContinueClick();
  window->Hide();
  EXPECT_EQ(character.ends, 1);
  EXPECT_EQ(hud.windowsOpenCount(), 0);
  // Hiding also resets what the window held: the index returns to 0 and the icon is emptied.
  EXPECT_EQ(window->sentenceIndex(), 0);
  engine::Transform& shown = *window->transform().Find("dialogueWindow");
  EXPECT_EQ(Widget<engine::Image>(shown, "characterIcon").sprite(), "");
  // Repeated on a hidden window, both calls must change nothing: the HUD's count stays at 0 and
  // the ends at 1.
  window->Hide();
  window->OnContinueClick();
  EXPECT_EQ(character.ends, 1);
  EXPECT_EQ(hud.windowsOpenCount(), 0);
}

// A character whose dialogue's end starts its next one: the window stays up with it.
TEST_F(Dialogue, AnEndThatStartsTheNextDialogueKeepsTheWindowWithIt) {
  auto& hud = engine::GameObject::Create("HUD").AddComponent<hud::HUDManager>();
  TalkingCharacter& character = Character();
  character.chained = true;
  character.StartDialogue(0);
  // The third click ends the first dialogue, and the next one starts inside that same call. When
  // it returns the window is still up, back at sentence 0 and counted once.
  for (int i = 0; i < 3; ++i) window->OnContinueClick();
  EXPECT_EQ(character.ends, 1);
  ASSERT_TRUE(window->isShown());
  EXPECT_EQ(window->sentenceIndex(), 0);
  EXPECT_EQ(hud.windowsOpenCount(), 1);
  for (int i = 0; i < 3; ++i) window->OnContinueClick();
  EXPECT_EQ(character.ends, 2);
  EXPECT_FALSE(window->isShown());
  EXPECT_EQ(hud.windowsOpenCount(), 0);
}

TEST_F(Dialogue, WithAPadConnectedTheHintStandsForTheContinueButtonAndThePadsUseContinues) {
  ui::PadActions::Register();
  auto& manager = engine::GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  // The pad is connected, and a step run, before the dialogue starts, so the window opens with a
  // pad already present.
  engine::InputState::Get().SetGamepadConnected(true);
  world.Step();
  TalkingCharacter& character = Character();
  character.StartDialogue(0);
  world.Step();
  world.Step();
  engine::Transform& shown = *window->transform().Find("dialogueWindow");
  auto& pad = *shown.gameObject().GetComponent<ui::DialogueWindowGamepadController>();
  const auto hint = [&] { return Widget<engine::CanvasGroup>(shown, "GamepadTooltip").alpha(); };
  // One complete press: a step with the button down, then a step with it up, so that the next call
  // is a press of its own.
  const auto use = [&] {
    engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, true);
    world.Step();
    engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, false);
    world.Step();
  };
  ASSERT_TRUE(pad.IsActive());
  EXPECT_FALSE(shown.Find("continueButton")->gameObject().activeSelf());
  EXPECT_EQ(hint(), 1.0f);
  EXPECT_EQ(Widget<engine::LocalizedText>(shown, "GamepadTooltip/Text").term(), "tkNext");
  // Three uses walk the three sentences: the first leads to index 1, the second to the last
  // sentence and its tkClose label, and the third closes the window.
  use();
  EXPECT_EQ(window->sentenceIndex(), 1);
  use();
  EXPECT_EQ(Widget<engine::LocalizedText>(shown, "GamepadTooltip/Text").term(), "tkClose") << "the last sentence's label";
  use();
  EXPECT_FALSE(window->isShown());
  EXPECT_EQ(character.ends, 1);
  EXPECT_FALSE(pad.IsActive());
  // The pad is still connected here, so it is the closing of the window that brings the button
  // back and hides the hint.
  EXPECT_TRUE(shown.Find("continueButton")->gameObject().activeSelf()) << "ready for a player without a pad";
  EXPECT_EQ(hint(), 0.0f);
  EXPECT_TRUE(manager.IsMainWindowActive());
}

}  // namespace
