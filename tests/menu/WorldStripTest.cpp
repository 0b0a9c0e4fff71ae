/*
 * Exercises the strip of eight world cards together with the play button it controls. WorldStrip
 * loads the store, sets the mode, makes the play controls and the strip, and runs one step; Click
 * and Play then go through the drawn buttons. What a step to another card does is read in several
 * places: the strip's map number, the stored map, the reward percent, the arrows and the grey
 * state of the play button. Later tests send party and world events over the global bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/run/GameModeController.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/PlayButtonEvents.h"
#include "src/ui/modes/MapElement.h"
#include "src/ui/modes/PlayButton.h"
#include "src/ui/modes/PlayButtonUI.h"
#include "src/ui/modes/WorldsSelectPanel.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using ui::WorldsSelectPanel;

struct WorldStrip {
  explicit WorldStrip(engine::Json prefs, run::GameModeType mode = run::GameModeType::adventure) {
    testing_support::LoadStore("account", std::move(prefs));
    run::GameModeController::set_gameMode(mode);
    controls = &testing_support::InstantiatePanel<ui::MainMenuControler>("PlayControls");
    // The canvas carries the PlayButton component, while its child named PlayButton carries the
    // PlayButtonUI and the button that is pressed.
    play = controls->transform().Find("playButtonCanvas")->gameObject().GetComponent<ui::PlayButton>();
    playUI = controls->transform().Find("playButtonCanvas/PlayButton")->gameObject().GetComponent<ui::PlayButtonUI>();
    strip = &testing_support::InstantiatePanel<WorldsSelectPanel>("WorldsSelectPanel");
    world.Step();
  }
  // Through the drawn arrow, then until its step has ended.
  void Click(const char* arrow) {
    strip->transform().Find(std::string("Content/") + arrow)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + WorldsSelectPanel::animationTime + 0.1);
  }
  bool ArrowShown(const char* arrow) const {
    return strip->transform().Find(std::string("Content/") + arrow)->gameObject().activeSelf();
  }
  void Play() {
    controls->transform().Find("playButtonCanvas/PlayButton")->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // Translates at the moment of the call, so the result follows the current language.
  static std::string WorldName(int i) {
    return engine::Localization::Translate(core::WorldsData::Get().worlds[static_cast<std::size_t>(i)].worldName);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  menu_tests::MenuSounds sounds;
  ui::MainMenuControler* controls = nullptr;
  ui::PlayButton* play = nullptr;
  ui::PlayButtonUI* playUI = nullptr;
  WorldsSelectPanel* strip = nullptr;
};

TEST(WorldStrip, CardsAreOpenUpToTheReachedWorldAndPayLessPerWorldBehindIt) {
  struct Case {
    const char* name;
    engine::Json prefs;
    run::GameModeType mode;
    std::vector<int> rewards;  // per card
    int open;                  // cards 0 .. open - 1 are open
  };
  // In adventure the reached card pays 100 and each card before or after it 20 less or more: with
  // world 3 reached, card 0 pays 100 - 3 × 20 = 40 and card 7 pays 180. With world 7 reached, card
  // 2 comes to 0 and the two before it stay at 0 and do not go negative. The hard row counts up
  // from card 0, so its reached card 1 pays 120.
  const Case cases[] = {
      {"adventure, world 3 reached", {{"WorldNumber", 3}, {"AdventureModeMapNumber", 3}}, run::GameModeType::adventure,
       {40, 60, 80, 100, 120, 140, 160, 180}, 4},
      {"adventure, world 7 reached: six and seven behind pay nothing", {{"WorldNumber", 7}}, run::GameModeType::adventure,
       {0, 0, 0, 20, 40, 60, 80, 100}, 8},
      {"hard, hard world 1 reached", {{"WorldNumber", 5}, {"HardmodeMapNumber", 1}}, run::GameModeType::hard,
       {100, 120, 140, 160, 180, 200, 220, 240}, 2},
  };
  for (const Case& c : cases) {
    WorldStrip f(c.prefs, c.mode);
    for (int i = 0; i < 8; ++i) {
      const ui::MapElement* card = f.strip->element(i);
      ASSERT_NE(card, nullptr) << c.name << " card " << i;
      EXPECT_EQ(card->rewardVal(), c.rewards[static_cast<std::size_t>(i)]) << c.name << " card " << i;
      EXPECT_EQ(card->isBlock(), i >= c.open) << c.name << " card " << i;
      EXPECT_NE(card->rewardDescription().find(std::to_string(c.rewards[static_cast<std::size_t>(i)])), std::string::npos)
          << c.name << " card " << i << ": " << card->rewardDescription();
      EXPECT_EQ(card->levelName(), std::to_string(i + 1) + ". " + WorldStrip::WorldName(i)) << c.name;
    }
  }
}

TEST(WorldStrip, CardNamesFollowTheLanguage) {
  WorldStrip f(engine::Json{{"WorldNumber", 2}});
  // Kept from before the switch: the last check needs it, since a name and its translation that
  // both stayed in the old language would still match each other.
  const std::string english = f.strip->element(2)->levelName();
  engine::Localization::SetCurrentLanguage("Russian");
  EXPECT_EQ(f.strip->element(2)->levelName(), "3. " + WorldStrip::WorldName(2));
  EXPECT_NE(f.strip->element(2)->levelName(), english);
}

TEST(WorldStrip, AStoredWorldOutOfTheStripIsCorrectedAndWrittenBack) {
  struct Case {
    const char* name;
    int reached;
    int stored;
    int current;
  };
  // The range runs from card 0 to the reached world. A stored 9 comes down to the reached 3, -2
  // comes up to 0, and 2 with world 5 reached stays as it is.
  const Case cases[] = {
      {"above the reached world", 3, 9, 3},
      {"below the first card", 7, -2, 0},
      {"within", 5, 2, 2},
  };
  for (const Case& c : cases) {
    WorldStrip f({{"WorldNumber", c.reached}, {"AdventureModeMapNumber", c.stored}});
    EXPECT_EQ(f.strip->mapNumber(), c.current) << c.name;
    // The default of -99 matches no row, so a key that was not written would fail here.
    EXPECT_EQ(backend::NetworkPrefs::GetInt(WorldsSelectPanel::adventureMapKey, -99), c.current) << c.name;
    EXPECT_EQ(core::WorldsData::GetCurrentWorldNumber(), c.current) << c.name << ": the next run's world";
    EXPECT_EQ(run::GameModeController::GetRewardPercent(), WorldsSelectPanel::GetRewardVal(c.current)) << c.name;
  }
}

TEST(WorldStrip, ArrowsStepOneCardAtATimeAndLockedWorldsGreyThePlayButton) {
  WorldStrip f({{"WorldNumber", 1}, {"AdventureModeMapNumber", 0}});
  EXPECT_FALSE(f.ArrowShown("LeftButton")) << "no left arrow on the first card";
  EXPECT_TRUE(f.ArrowShown("RightButton"));
  EXPECT_FALSE(f.playUI->isGray());

  // two quick clicks: the second comes during the step animation and is lost
  f.strip->OnRightClick();
  f.strip->OnRightClick();
  // Both handlers were called with no time between them, so the strip stands on 1 and not on 2.
  EXPECT_EQ(f.strip->mapNumber(), 1);
  f.world.RunFor(WorldsSelectPanel::animationTime + 0.1);
  EXPECT_TRUE(f.strip->canSwinch());
  EXPECT_EQ(run::GameModeController::GetRewardPercent(), 100);

  f.Click("RightButton");
  EXPECT_EQ(f.strip->mapNumber(), 2);
  EXPECT_TRUE(f.play->isMapBlock());
  EXPECT_TRUE(f.playUI->isGray());
  // Card 2 would pay 120. The percent stays at the 100 of card 1, the last open card shown.
  EXPECT_EQ(run::GameModeController::GetRewardPercent(), 100) << "a locked card sets no reward";
  EXPECT_EQ(backend::NetworkPrefs::GetInt(WorldsSelectPanel::adventureMapKey), 1) << "a locked card is not stored";
  // The card left behind has to give up its input as well as its visibility, or it could catch
  // clicks meant for the card shown.
  const engine::CanvasGroup* left = f.strip->element(1)->canvasGroup();
  EXPECT_FALSE(left->blocksRaycasts());
  EXPECT_FALSE(left->interactable());
  EXPECT_EQ(left->alpha(), 0);

  f.Click("LeftButton");
  EXPECT_EQ(f.strip->mapNumber(), 1);
  EXPECT_FALSE(f.playUI->isGray()) << "back on an open world";
  const engine::CanvasGroup* behind = f.strip->element(2)->canvasGroup();
  EXPECT_FALSE(behind->blocksRaycasts());
  EXPECT_FALSE(behind->interactable());

  // Six clicks lead from card 1 to card 7. The last two press an arrow that is already hidden, and
  // must not move the strip past its end.
  for (int i = 0; i < 8; ++i) {
    f.Click("RightButton");
  }
  EXPECT_EQ(f.strip->mapNumber(), 7);
  EXPECT_FALSE(f.ArrowShown("RightButton")) << "no right arrow on the last card";
  EXPECT_TRUE(f.ArrowShown("LeftButton"));
}

// Counts events through a member function, as the subscription below takes an object and a method.
struct Starts {
  int count = 0;
  void Add() { ++count; }
};

TEST(WorldStrip, PlayOnALockedWorldNamesTheWorldBeforeItAndOnAnOpenOneAnnouncesTheRun) {
  WorldStrip f({{"WorldNumber", 2}, {"AdventureModeMapNumber", 2}});
  Starts starts;
  core::GlobalEventManager::Get().GetEvent<ui::OnPlayButtonClickEvent>().Subscribe(&starts, &Starts::Add);
  f.Click("RightButton");
  ASSERT_EQ(f.play->mapNumber(), 3);
  f.Play();
  EXPECT_EQ(starts.count, 0);
  EXPECT_EQ(f.play->tip()->alpha(), 1);
  // Card 3 is locked, and the tip has to name card 2, the world before it. A "[N]" left in the
  // text would mean that the name was not filled in.
  EXPECT_NE(f.play->tipText().find(WorldStrip::WorldName(2)), std::string::npos) << f.play->tipText();
  EXPECT_EQ(f.play->tipText().find("[N]"), std::string::npos) << f.play->tipText();
  // Play has already run the world for the press, so the time since the tip appeared is at least
  // tipTime.
  f.world.RunFor(ui::PlayButton::tipTime);
  EXPECT_EQ(f.play->tip()->alpha(), 0);

  f.Click("LeftButton");
  f.Play();
  // One start and one sound after two presses: the press on the locked world added neither.
  EXPECT_EQ(starts.count, 1);
  EXPECT_EQ(f.sounds.Count("startGame"), 1);
}

}  // namespace

namespace {

// A new world reached while the strip shows: alone the strip goes to it; a party's leader goes to
// the members' lowest reached world instead, a member to its own.
TEST(WorldStrip, ANewWorldReachedGoesToThePartysLowestWorldForItsLeader) {
  struct Case {
    const char* name;
    bool inParty;
    bool leads;
    int expected;
  };
  // The player has reached 3 and the other party member 1. The leader's strip goes to the lower of
  // the two, 1; alone or as a plain member the player goes to 3. The strip starts on 0, so each
  // row has to move it.
  const Case cases[] = {{"alone", false, false, 3}, {"leader", true, true, 1}, {"member", true, false, 3}};
  for (const Case& c : cases) {
    WorldStrip f(engine::Json{{"WorldNumber", 3}, {"AdventureModeMapNumber", 0}});
    const std::string own = backend::NetworkPrefs::accountID();
    if (c.inParty) {
      // The leader comes first in the list, so the player's own id is put first or second
      // depending on the row.
      social::GroupController::SetGroup(true, c.leads ? std::vector<std::string>{own, "member"}
                                                      : std::vector<std::string>{"leader", own});
      social::GroupController::UpdatePlayerMaps(own, 3, 0);
      social::GroupController::UpdatePlayerMaps(c.leads ? "member" : "leader", 1, 0);
    }
    core::GlobalEventManager::Get().GetEvent<progression::OnWorldChangedEvent>().Publish(3);
    f.world.RunFor(0.2);
    EXPECT_EQ(f.strip->mapNumber(), c.expected) << c.name;
    EXPECT_EQ(WorldsSelectPanel::GetAdventureModMap(), c.expected) << c.name;
  }
}

// A party reset refreshes the arrows: leaving time mode for adventure shows them again.
TEST(WorldStrip, APartyResetRefreshesTheArrows) {
  WorldStrip f(engine::Json{{"WorldNumber", 3}, {"AdventureModeMapNumber", 1}}, run::GameModeType::time);
  f.world.Step();
  ASSERT_FALSE(f.ArrowShown("LeftButton"));
  // Changing the mode sends no event here, so the refresh is left to the reset. Card 1 lies
  // between open neighbours, which is why both arrows are expected.
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
  core::GlobalEventManager::Get().GetEvent<social::OnGroupResetEvent>().Publish();
  EXPECT_TRUE(f.ArrowShown("LeftButton"));
  EXPECT_TRUE(f.ArrowShown("RightButton"));
}

}  // namespace
