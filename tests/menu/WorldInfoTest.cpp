/*
 * Drives the menu's world caption, ui::WorldInfo, with language changes, mode button events and
 * world selections, and reads back its text, background sprite and world index. Caption prepares
 * each test: it fills the store and sets adventure mode before it makes the panel, then runs one
 * step. World indices count from zero and the number in the text from one, so index 2 reads "3.".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEvent.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/run/GameModeController.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/WorldInfo.h"
#include "src/ui/modes/WorldSelectEvents.h"
#include "src/ui/modes/WorldsSelectPanel.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using core::GlobalEventManager;
using ui::WorldInfo;

// The caption over a store where world 3 is reached and world 2 is the next run's.
struct Caption {
  // The default store tells the two numbers apart: the caption follows CurrentLevelNumber 2 and
  // reads "3.", where WorldNumber 3 would give "4.". The world and scope members are declared
  // further down, yet they exist before this body runs, as the store and the panel need them.
  explicit Caption(engine::Json prefs = {{"WorldNumber", 3}, {"CurrentLevelNumber", 2}}) {
    testing_support::LoadStore("account", std::move(prefs));
    run::GameModeController::SetAdventureMode();
    info = &testing_support::InstantiatePanel<WorldInfo>("WorldInfo");
    world.Step();
  }
  const std::string& text() const { return info->worldName()->text(); }
  const std::string& background() const { return info->worldNameBg()->sprite(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  WorldInfo* info = nullptr;
};

TEST(WorldCaption, ReadsTheWorldsNumberAndItsUpperCasedNameInEveryScript) {
  struct Case {
    const char* language;
    const char* caption;
  };
  const Case cases[] = {
      {"English", "3. FUNGAL CAVES"},      {"German", "3. PILZHÖHLEN"},        {"Russian", "3. ГРИБНЫЕ ПЕЩЕРЫ"},
      {"Turkish", "3. MANTAR MAĞARALARI"}, {"Korean", "3. 버섯 동굴"},
  };
  Caption c;
  EXPECT_EQ(c.info->worldNum(), 2);
  EXPECT_EQ(c.background(), WorldInfo::adventureModeSprite);
  // Each change of language rewrites the caption.
  for (const Case& row : cases) {
    engine::Localization::SetCurrentLanguage(row.language);
    // Read without a step in between, so the text has to change during the language call itself.
    EXPECT_EQ(c.text(), row.caption) << row.language;
  }
}

TEST(WorldCaption, TheModeSetsTheBackgroundAndTheEventModesShowTheirMapsName) {
  struct Case {
    const char* name;
    run::GameModeType mode;
    const char* background;
    std::string caption;
    int world;
  };
  Caption c;
  auto& time = engine::GameObject::Create("TimeMode").AddComponent<modes::TimeModeController>();
  auto& survival = engine::GameObject::Create("Survival").AddComponent<modes::SurvivalModeController>();
  auto event = std::make_shared<events::TimeModeEventData>();
  event->mapNumber = 1;
  event->eventName = "tkTimeModeMap2";
  event->mobsWavesNames = {"World2Mobs"};
  event->elitesNames = {"LizardmanEliteMob"};
  run::GameModeController::SetTimeMode();
  time.SetCurrentEvent(event);
  // The captions of the time and survival rows are taken from the localization and the controller
  // while this table is built, so the event must be set before it. All rows run on one panel: the
  // last one shows that the event's name and world 1 give way to the stored world again.
  const Case cases[] = {
      {"hard", run::GameModeType::hard, WorldInfo::hardModeSprite, "3. FUNGAL CAVES", 2},
      {"time: the event's world and name", run::GameModeType::time, WorldInfo::timeModeSprite,
       engine::Localization::Translate("tkTimeModeMap2"), 1},
      {"survival", run::GameModeType::survival, WorldInfo::survivalModeSprite, survival.GetMapName(), 2},
      {"back to adventure", run::GameModeType::adventure, WorldInfo::adventureModeSprite, "3. FUNGAL CAVES", 2},
  };
  auto& bus = GlobalEventManager::Get();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The mode is set before its button event goes out, so a listener that asks for the mode while
    // handling the event gets the new one.
    run::GameModeController::set_gameMode(row.mode);
    switch (row.mode) {
      case run::GameModeType::hard:
        bus.GetEvent<ui::OnHardModeButtonClickEvent>().Publish();
        break;
      case run::GameModeType::time:
        bus.GetEvent<ui::OnTimeModeButtonClickEvent>().Publish();
        break;
      case run::GameModeType::survival:
        bus.GetEvent<ui::OnSurvivalModeButtonClickEvent>().Publish();
        break;
      default:
        bus.GetEvent<ui::OnAdventureButtonClickEvent>().Publish();
        break;
    }
    c.world.Step();
    EXPECT_EQ(c.background(), row.background);
    EXPECT_EQ(c.text(), row.caption);
    EXPECT_EQ(c.info->worldNum(), row.world);
  }
}

// The strip's choice moves the caption, a locked world's too; the world of the next run stays.
TEST(WorldCaption, FollowsTheStripToALockedWorld) {
  // World 3 is the highest one reached, so the card at index 4 is locked. The caption starts at
  // index 3 as "4." and one press to the right has to take it to "5.".
  Caption c{{{"WorldNumber", 3}, {"CurrentLevelNumber", 3}, {"AdventureModeMapNumber", 3}}};
  auto& strip = testing_support::InstantiatePanel<ui::WorldsSelectPanel>("WorldsSelectPanel");
  c.world.Step();
  EXPECT_EQ(c.text(), "4. ASHEN HALLS");
  strip.transform().Find("Content/RightButton")->gameObject().GetComponent<engine::Button>()->Press();
  c.world.RunFor(testing_support::kButtonPress + ui::WorldsSelectPanel::animationTime + 0.1);
  ASSERT_EQ(strip.mapNumber(), 4);
  EXPECT_EQ(c.text(), "5. SCORCHED SANDS");
  EXPECT_EQ(c.info->worldNum(), 4);
}

// A world outside the world table leaves the caption empty, logged.
TEST(WorldCaption, AWorldOutsideTheTableHasNoCaption) {
  Caption c;
  // The caption read "3. FUNGAL CAVES" until now, so the empty text is the work of this event, for
  // which index 9 lies outside the table.
  GlobalEventManager::Get().GetEvent<ui::OnSelectWorldClickEvent>().Publish({9, true});
  EXPECT_EQ(c.text(), "");
}

}  // namespace
