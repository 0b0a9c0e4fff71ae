/*
 * Checks where the go-to-map button of a quest slot leads, for daily and for season quests. The
 * fixture subscribes to the events the buttons publish and stores what arrives. Each table row
 * then builds a slot, hands it a quest, presses its button, lets the world run for the length of a
 * press and compares the record with the expected picks. The last test places a slot inside the
 * battle pass window and checks that a pick also closes that window.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestSlot.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/progression/quests/SeasonQuestConfig.h"
#include "src/progression/quests/SeasonQuestData.h"
#include "src/progression/quests/SeasonQuestSlot.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/QuestsFixture.h"

namespace {

using progression::QuestType;
using progression::SeasonQuestType;
using run::GameModeType;
using Selected = std::pair<int, GameModeType>;

// Quests unlocked at world 1 (of the fixture); records what the go-to-map buttons publish.
struct QuestSelect : testing_support::QuestsFixture {
  QuestSelect() {
    Start(kNoon, Today());
    subs.Add<progression::OnQuestSelectEvent>(this, &QuestSelect::OnSelect);
    subs.Add<heroes::OnHeroQuestSlotClickEvent>(this, &QuestSelect::OnHero);
    subs.Add<events::OnGameEventsButtonClickEvent>(this, &QuestSelect::OnEventsList);
  }
  // The handlers only append or count, so a test sees the number and order of events and not just
  // the last one.
  void OnSelect(const Selected& pick) { selected.push_back(pick); }
  void OnHero(player::HeroData* const& hero) { heroes.push_back(hero); }
  void OnEventsList() { ++eventsListOpened; }

  // Presses the button even when it is hidden, which lets a test prove that a hidden button
  // publishes nothing. The result arrives only after the caller has run the world for
  // kButtonPress.
  static void Press(engine::Component& slot) {
    slot.transform().Find("progressBg/selectMapButton")->gameObject().GetComponent<engine::Button>()->Press();
  }
  // Looks at the whole parent chain, so a button inside a hidden state group counts as not shown.
  static bool ButtonShown(const engine::Component& slot) {
    return slot.transform().Find("progressBg/selectMapButton")->gameObject().activeInHierarchy();
  }
  // One fixture serves a whole table, so without this the events of an earlier row would count for
  // the next.
  void Clear() {
    selected.clear();
    heroes.clear();
    eventsListOpened = 0;
  }

  std::vector<Selected> selected;
  std::vector<player::HeroData*> heroes;
  int eventsListOpened = 0;
  // Declared last and therefore destroyed first, while the vectors the handlers write to still
  // exist.
  core::Subscriptions subs;
};

// isEmpty has to be cleared by hand, and the quest stays incomplete so that the slot shows its
// progress group with the button in it.
progression::QuestData InProgress(QuestType type, int mapNum, const std::string& hero = "") {
  progression::QuestData quest;
  quest.questType = type;
  quest.maxProgress = 10;
  quest.isEmpty = false;
  quest.mapNum = mapNum;
  quest.heroName = hero;
  return quest;
}

TEST_F(QuestSelect, ADailyQuestLeadsToItsMapOrModeAndALockedModeLeadsNowhere) {
  struct Case {
    const char* name;
    progression::QuestData quest;
    bool expeditionOpen;
    bool buttonShown;
    std::vector<Selected> selected;
    int heroEvents;
    int eventsListOpened;
  };
  // A shown button does not mean an open mode: the locked rows expect it to be visible and still
  // publish nothing. The hero quest carries map 0 but leads to world 1, the unlocked one, and an
  // open expedition asks for the events list as well.
  const Case cases[] = {
      {"adventure", InProgress(QuestType::KillMobs, 2), false, true, {{2, GameModeType::adventure}}, 0, 0},
      {"hero: the unlocked world", InProgress(QuestType::InflictDamageWithHero, 0, "tkMage"), false, true,
       {{1, GameModeType::adventure}}, 1, 0},
      {"hard mode: no button", InProgress(QuestType::KillMobsHard, 1), false, false, {}, 0, 0},
      {"map completion: no button", InProgress(QuestType::CompleteMap, 1), false, false, {}, 0, 0},
      {"expedition locked", InProgress(QuestType::KillMobsExpedition, 0), false, true, {}, 0, 0},
      {"expedition open", InProgress(QuestType::KillMobsExpedition, 0), true, true,
       {{0, GameModeType::expedition}}, 0, 1},
      {"trials locked", InProgress(QuestType::KillMobsTrials, 0), false, true, {}, 0, 0},
      {"time mode without a heroic challenge", InProgress(QuestType::KillMobsTimeMode, 0), false, true, {}, 0, 0},
  };
  for (const Case& c : cases) {
    Clear();
    // Written in both directions for each row, so the row with the open expedition does not unlock
    // the ones after it.
    backend::NetworkPrefs::SetInt(modes::ExpeditionController::unlockKey, c.expeditionOpen ? 1 : 0);
    progression::QuestSlot& slot = testing_support::InstantiatePanel<progression::QuestSlot>("QuestSlot");
    slot.UpdateQuest(c.quest, progression::QuestsConfig::Get());
    EXPECT_EQ(ButtonShown(slot), c.buttonShown) << c.name;
    Press(slot);
    world.RunFor(testing_support::kButtonPress);
    EXPECT_EQ(selected, c.selected) << c.name;
    EXPECT_EQ(static_cast<int>(heroes.size()), c.heroEvents) << c.name;
    // The size is tested first because front() must not be called on an empty vector.
    if (c.heroEvents > 0) EXPECT_NE(heroes.front(), nullptr) << c.name << ": the owned hero goes with it";
    EXPECT_EQ(eventsListOpened, c.eventsListOpened) << c.name;
  }
}

TEST_F(QuestSelect, ASeasonQuestPicksItsBestUnlockedWorldAndNeverALockedMap) {
  struct Case {
    const char* name;
    SeasonQuestType type;
    int mapNum;
    int unlockedWorld;
    int hardMap;
    bool premium;
    std::vector<Selected> selected;
  };
  // In the map rows the limit itself is still allowed: with world 2 unlocked, map 2 is picked and
  // map 3 is refused. Hard maps are measured against their own number, so hard map 6 stays closed
  // at 5 although world 6 is open.
  const Case cases[] = {
      {"the highest world below the unlocked one", SeasonQuestType::KillMobs, 0, 4, -1, false,
       {{3, GameModeType::adventure}}},
      {"the unlocked world itself", SeasonQuestType::KillMobs, 0, 5, -1, false, {{5, GameModeType::adventure}}},
      {"no world of the quest yet", SeasonQuestType::KillMobs, 0, 0, -1, false, {{0, GameModeType::adventure}}},
      {"a premium quest without the pass", SeasonQuestType::KillMobs, 0, 4, -1, true, {}},
      {"a reached map", SeasonQuestType::FinishMap, 2, 2, -1, false, {{2, GameModeType::adventure}}},
      {"a map not reached", SeasonQuestType::FinishMap, 3, 2, -1, false, {}},
      {"a hard map not reached", SeasonQuestType::FinishHardmodeMap, 6, 6, 5, false, {}},
      {"a reached hard map", SeasonQuestType::FinishHardmodeMap, 5, 6, 5, false, {{5, GameModeType::hard}}},
  };
  progression::SeasonQuestConfig config;
  config.ID = 7;
  // The pick is the highest listed level that is not above the unlocked world. World 4 gives 3,
  // world 5 gives 5, and world 0, below all of them, gives world 0.
  config.questLevels = {1, 3, 5};
  config.icon = "QuestKillMobs";
  config.description = "tkQuestKillMobs";
  config.tiers = {{10}};
  for (const Case& c : cases) {
    Clear();
    core::WorldsData::SetWorldNumber(c.unlockedWorld);
    core::WorldsData::SetHardmodeMapNumber(c.hardMap);
    // The type stands in the config and in the quest, and both have to agree for each row.
    config.type = c.type;
    progression::SeasonQuestData quest;
    quest.ID = config.ID;
    quest.questType = c.type;
    quest.mapNum = c.mapNum;
    quest.isBattlePass = c.premium;
    auto& slot = testing_support::InstantiatePanel<progression::SeasonQuestSlot>("SeasonQuestSlot");
    slot.SetQuestData(quest, config);
    slot.UpdateQuest();
    Press(slot);
    world.RunFor(testing_support::kButtonPress);
    EXPECT_EQ(selected, c.selected) << c.name;
  }
}

TEST_F(QuestSelect, PickingAQuestsMapClosesThePassWindow) {
  auto& window = testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
  core::GlobalEventManager::Get().GetEvent<progression::OnOpenBattlePassPanelClickEvent>().Publish();
  world.RunFor(testing_support::kButtonPress);
  ASSERT_TRUE(window.isShown());
  // The slot is created under the window's content after the window has opened, so the press comes
  // from inside a window that is really showing.
  auto& slot = testing_support::InstantiatePanel<progression::QuestSlot>("QuestSlot", window.transform().Find("content"));
  slot.UpdateQuest(InProgress(QuestType::KillMobs, 1), progression::QuestsConfig::Get());
  Press(slot);
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(selected, (std::vector<Selected>{{1, GameModeType::adventure}}));
  EXPECT_FALSE(window.isShown());
}

}  // namespace
