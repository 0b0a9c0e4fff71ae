/*
 * Drives the mode announcement through global events and checks what it shows, how its opening
 * animation is timed and what an unlock does to the time mode. Each test, and each table row of
 * the first one, builds a new NewModes, publishes unlocks through it and reads the panel at once
 * or after advancing the world. Simulated time adds up within a test: each RunFor continues where
 * the last one stopped, so inserting or changing one shifts every later expectation.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameModeType.h"
#include "src/ui/modes/OpenNewModesPanel.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::GameModeType;
using ui::OpenNewModesPanel;

// The announcement in the menu beside the event modes that lend it their looks and the time
// mode's controller, the store loaded.
struct NewModes {
  // The default member initialisers run before this body, so the world and its client context
  // already exist when the language, the store and the objects are set up.
  NewModes() {
    engine::Localization::SetCurrentLanguage("English");
    testing_support::LoadStore("account");
    engine::AudioManager::Get().AddItem({OpenNewModesPanel::kSound});
    engine::GameObject& controllers = engine::GameObject::Create("Controllers");
    controllers.AddComponent<eventmodes::HeroicChallengeGameEvent>();
    controllers.AddComponent<eventmodes::LastStandGameEvent>();
    time = &controllers.AddComponent<modes::TimeModeController>();
    panel = &testing_support::InstantiatePanel<OpenNewModesPanel>("OpenNewModesPanel");
    subs.Add<modes::OnTimeModeUnlockEvent>(this, &NewModes::OnTimeModeUnlock);
    // One frame passes before a test publishes anything, so every test starts from components that
    // have lived through a step.
    world.Step();
  }
  void OnTimeModeUnlock() { ++timeModeUnlocks; }
  // Tests read the panel straight after this call without stepping the world, so they rely on the
  // handlers running inside Publish.
  static void Unlock(GameModeType mode) {
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(mode);
  }
  static void UnlockQuests() { core::GlobalEventManager::Get().GetEvent<progression::OnUnlockQuestsEvent>().Publish(); }
  bool closeShown() const { return panel->closeButton()->gameObject().activeSelf(); }
  // Reads x alone, which stands for the whole scale only while the icon is scaled evenly;
  // nameScale does the same.
  float iconScale() const { return panel->gameModeImage()->transform().localScale().x; }
  float nameScale() const { return panel->gameModeName()->transform().localScale().x; }

  // Declaration order matters: scope is built from world, and members are destroyed in reverse, so
  // subs goes before the scope and the world.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  menu_tests::MenuSounds sounds;
  // Both pointers are borrowed from the objects created in the constructor; the fixture never
  // deletes them.
  modes::TimeModeController* time = nullptr;
  OpenNewModesPanel* panel = nullptr;
  core::Subscriptions subs;
  int timeModeUnlocks = 0;
};

TEST(OpenNewModesPanel, EachUnlockedModeShowsItsOwnersPictureAndNameAndAdventureShowsNothing) {
  struct Case {
    GameModeType mode;
    const char* icon;  // none: no announcement
    const char* nameTerm;
  };
  // The time and survival rows expect the looks of the heroic challenge and the last stand, whose
  // components the fixture adds. The cast row passes a bare number and, like adventure, must leave
  // the panel hidden.
  const Case cases[] = {
      {GameModeType::adventure, nullptr, nullptr},
      {static_cast<GameModeType>(42), nullptr, nullptr},
      {GameModeType::time, "HeroicChallengeModeIcon", "tkHeroicChallenge"},
      {GameModeType::survival, "LastStandModeIcon", "tkLastStand"},
      {GameModeType::expedition, "ExpeditionModeIcon", "tkExpeditionMode"},
      {GameModeType::gameEvents, "GameEventsIcon", "tkGameEvents"},
      {GameModeType::trials, "TrialsModeIcon", "tkTrialsMode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A new fixture per row keeps a panel shown by one mode from passing for the next.
    NewModes f;
    f.Unlock(c.mode);
    ASSERT_EQ(f.panel->isShown(), c.icon != nullptr);
    // Rows without an announcement stop here, before their null icon and term reach the
    // comparisons.
    if (!c.icon) continue;
    EXPECT_TRUE(f.panel->gameModeImage()->gameObject().activeSelf());
    EXPECT_FALSE(f.panel->questsIcon()->activeSelf());
    EXPECT_EQ(f.panel->gameModeImage()->sprite(), c.icon);
    EXPECT_EQ(f.panel->gameModeName()->text(), engine::Localization::Translate(c.nameTerm));
    // Without this check, a lookup that merely returned the term would satisfy the line above on
    // both sides.
    EXPECT_NE(f.panel->gameModeName()->text(), c.nameTerm) << "the name is translated";
    EXPECT_FALSE(f.closeShown());
  }
}

TEST(OpenNewModesPanel, TheQuestsUnlockShowsTheQuestsPictureInsteadOfTheModeIcon) {
  NewModes f;
  // Shows the mode icon first, so the quests unlock has something to replace.
  f.Unlock(GameModeType::time);
  f.UnlockQuests();
  ASSERT_TRUE(f.panel->isShown());
  EXPECT_TRUE(f.panel->questsIcon()->activeSelf());
  EXPECT_FALSE(f.panel->gameModeImage()->gameObject().activeSelf());
  // A literal, so it depends on the English set by the fixture.
  EXPECT_EQ(f.panel->gameModeName()->text(), "Quests");
}

// Icon 2 → 1 in 0.25 s, a sound, 0.2 s, name 2 → 1 in 0.25 s, a sound, 0.2 s, the close button.
TEST(OpenNewModesPanel, TheAnimationGrowsInTheIconThenTheNameAndOnlyThenOffersTheClose) {
  NewModes f;
  f.Unlock(GameModeType::time);
  // No frame has run yet: the unlock itself must set the starting scales, with the name at 0 until
  // its turn.
  EXPECT_FLOAT_EQ(f.iconScale(), 2.0f);
  EXPECT_FLOAT_EQ(f.nameScale(), 0.0f);
  // At 0.3 s the icon is done (0.25 s) and the pause lasts until 0.45 s.
  f.world.RunFor(0.3);
  EXPECT_NEAR(f.iconScale(), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(f.nameScale(), 0.0f) << "the name waits for the pause";
  EXPECT_EQ(f.sounds.Count(OpenNewModesPanel::kSound), 1);
  f.world.RunFor(0.2);  // 0.5 s: the name has begun to shrink from 2
  // The name started at 0.45 s, so 0.05 of its 0.25 s has passed; an even pace would give 1.8, and
  // the wide bounds admit other curves.
  EXPECT_GT(f.nameScale(), 1.2f);
  EXPECT_LT(f.nameScale(), 2.0f);
  f.world.RunFor(0.25);  // 0.75 s
  EXPECT_NEAR(f.nameScale(), 1.0f, 1e-4f);
  EXPECT_EQ(f.sounds.Count(OpenNewModesPanel::kSound), 2);
  // The name ended at 0.7 s, but the second pause holds the close button back until 0.9 s.
  EXPECT_FALSE(f.closeShown());
  f.world.RunFor(0.2);  // 0.95 s
  EXPECT_TRUE(f.closeShown());
  EXPECT_EQ(f.sounds.Count(OpenNewModesPanel::kSound), 2);

  f.panel->transform().Find("content/Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(f.panel->isShown());
}

TEST(OpenNewModesPanel, ASecondUnlockWhileShowingReplacesTheLookAndStartsTheAnimationAgain) {
  NewModes f;
  f.Unlock(GameModeType::time);
  // Stops the first run midway; left running, it would offer the close button at 0.9 s, 0.4 s
  // after the second unlock.
  f.world.RunFor(0.5);
  f.Unlock(GameModeType::trials);
  EXPECT_EQ(f.panel->gameModeImage()->sprite(), "TrialsModeIcon");
  EXPECT_EQ(f.panel->gameModeName()->text(), engine::Localization::Translate("tkTrialsMode"));
  EXPECT_FLOAT_EQ(f.iconScale(), 2.0f);
  EXPECT_FLOAT_EQ(f.nameScale(), 0.0f);
  // Past the end of the first run, which must not show the close button early.
  f.world.RunFor(0.7);
  // It is now 0.7 s into the second run, whose own close button is due at 0.9 s, so a visible one
  // could only come from the first.
  EXPECT_FALSE(f.closeShown());

  // Once shown, a new unlock hides the close button again until its own end.
  f.world.RunFor(0.3);
  ASSERT_TRUE(f.closeShown());
  f.UnlockQuests();
  EXPECT_FALSE(f.closeShown());
  EXPECT_TRUE(f.panel->isShown());
  f.world.RunFor(0.95);
  EXPECT_TRUE(f.closeShown());
}

TEST(OpenNewModesPanel, ClaimingTheTimeModeRewardUnlocksTheModeOnce) {
  NewModes f;
  // The loaded account must start with the mode locked, or the counts below would prove nothing.
  ASSERT_FALSE(modes::TimeModeController::isUnlock());
  f.Unlock(GameModeType::expedition);
  EXPECT_FALSE(modes::TimeModeController::isUnlock());
  EXPECT_EQ(f.timeModeUnlocks, 0);

  f.Unlock(GameModeType::time);
  // The default of 0 differs from the expected 1, so this passes only if the unlock was really
  // stored.
  EXPECT_EQ(backend::NetworkPrefs::GetInt(modes::TimeModeController::kUnlockKey, 0), 1);
  EXPECT_EQ(f.timeModeUnlocks, 1);
  f.Unlock(GameModeType::time);
  EXPECT_EQ(f.timeModeUnlocks, 1) << "a second claim tells nothing new";
}

}  // namespace
