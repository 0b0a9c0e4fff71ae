/*
 * Checks how the roster loads, chooses and stores heroes. Tests put record texts into
 * NetworkPrefs, call Ready() to load them, and compare the heroes in memory, the stored text and
 * the logged errors. Publishing OnChooseOldSaveEvent drops the loaded heroes, so the next Ready()
 * reads the store again; a plain second Ready() does not. The later tests cover heroes that are
 * locked, in training or being bought, where memory and store differ on purpose, and the picture
 * paths of the shipped heroes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DeviceSettings.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroRecord.h"
#include "tests/support/BackendScene.h"
#include "tests/support/RosterFixture.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;

struct HeroRoster : testing_support::RosterFixture {
  // Counts the logged errors that contain the text, one for each error. The log keeps growing
  // through a test, so loops save the count first and check the difference.
  int Count(const std::string& line) {
    int n = 0;
    for (const std::string& error : log.Errors()) n += error.find(line) != std::string::npos ? 1 : 0;
    return n;
  }
  testing_support::LogRecord log{world.client(0)};
};

// With no record stored, the default hero is made from its configuration and written down as the
// current one. The changed power of 77 shows that the second readiness left it alone: a reload
// would have brought back the stored state.
TEST_F(HeroRoster, AnEmptyStoreGivesTheDefaultHeroAloneAndASecondReadinessDoesNotReload) {
  int ready = 0;
  GlobalEventManager::Get().GetEvent<heroes::OnHeroesControllerReadyEvent>().Subscribe(
      core::EventHandler<core::Untyped>::Bind(&ready, [&ready] { ++ready; }));
  Ready();
  ASSERT_EQ(roster().GetHeroesData().size(), 1u);
  player::HeroData& mage = *roster().GetCurrentHeroData();
  EXPECT_EQ(mage.heroName(), "tkMage");
  EXPECT_EQ(mage.powerLevel, 0);
  EXPECT_EQ(mage.health, 500.0f);
  EXPECT_EQ(mage.damage, 50.0f);
  EXPECT_EQ(mage.openSkins, (std::vector<std::string>{"MageModel"}));
  EXPECT_EQ(mage.currentSkin, "MageModel");
  EXPECT_EQ(NetworkPrefs::GetString("CurrentHeroName"), "tkMage");
  EXPECT_EQ(ready, 1);

  mage.power = 77;  // a second readiness keeps what memory holds
  Ready();
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(roster().GetCurrentHeroData()->power, 77);
}

TEST_F(HeroRoster, AStoredRecordIsWrittenCompactInItsKeyOrder) {
  Ready();
  player::HeroData& mage = *roster().GetCurrentHeroData();
  // Setting fields directly stores nothing; SetCurrentSkin at the end writes the whole record,
  // including these values. Memory holds model names, while the text holds skin names.
  mage.powerLevel = 2;
  mage.power = 50;
  mage.perk1Level = 1;
  mage.heroPoints = 5;
  mage.playTime = 180;
  mage.AddNewSkin("tkMageWinterSkin");
  roster().SetCurrentSkin(mage, "tkMageWinterSkin");
  EXPECT_EQ(NetworkPrefs::GetString("tkMage"),
            R"({"level":2,"power":50,"perk1Level":1,"perk2Level":0,"points":5,"isOnPlayer":1,"playTime":180,)"
            R"("openSkins":["tkMageWinterSkin"],"currentSkin":"tkMageWinterSkin"})");
  // This text differs from the stored one although the hero is owned: points and isOnPlayer are 0
  // and playTime is absent. The stored 5 points do not show up in it.
  EXPECT_EQ(roster().GetOldTransactionData("tkMage", 3, true),
            R"({"level":2,"power":50,"perk1Level":1,"perk2Level":0,"points":0,"isOnPlayer":0,)"
            R"("openSkins":["tkMageWinterSkin"],"currentSkin":"tkMageWinterSkin"})");
}

// Stored texts of a hero that is not the default one, as the store may hold them.
TEST_F(HeroRoster, StoredRecordsAreReadAndBadOnesLeaveTheHeroNotOwned) {
  struct Case {
    const char* name;
    const char* stored;
    bool owned;
    int level;
    const char* currentSkin;
    const char* error;  // text the logged error holds; none when the record is used
  };
  // Play time and skins may be absent, and skins of another hero are dropped in favour of the
  // regular one, but the other keys must be integers within range: levels 0..4, perks 0..3. Range
  // is checked after the number is cut to 32 bits: 4294967298 is 2^32 + 2, so it reads as level 2
  // and passes. A record with isOnPlayer 0 is valid and logs nothing, yet gives no owned hero.
  const Case cases[] = {
      {"owned", R"({"level":2,"power":5,"perk1Level":1,"perk2Level":0,"points":3,"isOnPlayer":1,"playTime":9,)"
                R"("openSkins":["tkNinjaShadowSkin"],"currentSkin":"tkNinjaShadowSkin"})",
       true, 2, "NinjaModelShadow", nullptr},
      {"optional keys absent", R"({"level":1,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1})", true, 1,
       "NinjaModel", nullptr},
      {"skin names of no skin", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1,)"
                                R"("openSkins":["tkMageWinterSkin"],"currentSkin":"tkMageWinterSkin"})",
       true, 0, "NinjaModel", nullptr},
      {"low 32 bits", R"({"level":4294967298,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1})", true, 2,
       "NinjaModel", nullptr},
      {"skins only", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":0,"openSkins":[]})", false,
       0, nullptr, nullptr},
      {"not JSON", "level=2", false, 0, nullptr, "not a JSON object"},
      {"not an object", "[1,2]", false, 0, nullptr, "not a JSON object"},
      {"always-read key missing", R"({"level":2,"power":5,"perk1Level":1,"perk2Level":0,"isOnPlayer":1})", false, 0, nullptr,
       "\"points\" is not an integer"},
      {"text for a number", R"({"level":"2","power":5,"perk1Level":1,"perk2Level":0,"points":0,"isOnPlayer":1})", false, 0,
       nullptr, "\"level\" is not an integer"},
      {"level past the top", R"({"level":5,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1})", false, 0,
       nullptr, "\"level\" 5 is outside 0..4"},
      {"negative points", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":-4,"isOnPlayer":1})", false, 0,
       nullptr, "\"points\" -4 is outside"},
      {"perk past the top", R"({"level":0,"power":0,"perk1Level":4,"perk2Level":0,"points":0,"isOnPlayer":1})", false, 0,
       nullptr, "\"perk1Level\" 4 is outside 0..3"},
      {"skins not a list", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1,"openSkins":"a"})",
       false, 0, nullptr, "\"openSkins\" is not a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkPrefs::SetString("tkNinja", c.stored);
    // The event must come after the new text is stored and before Ready(); without it the roster
    // would keep the heroes of the previous row.
    GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
    const int errorsBefore = Count("tkNinja");
    Ready();
    const player::HeroData* ninja = Owned(1);
    ASSERT_EQ(ninja != nullptr, c.owned);
    EXPECT_NE(Owned(0), nullptr) << "the default hero is always owned";
    if (ninja) {
      EXPECT_EQ(ninja->powerLevel, c.level);
      // Health is not part of the record. It is worked out again from the level: 400 + 10 at level
      // 1, 400 + 30 at level 2.
      EXPECT_EQ(ninja->health, 400.0f + (c.level == 2 ? 30.0f : c.level == 1 ? 10.0f : 0.0f));
      EXPECT_EQ(ninja->currentSkin, c.currentSkin);
    }
    if (c.error) {
      EXPECT_EQ(Count("tkNinja") - errorsBefore, 1);
      EXPECT_GT(Count(c.error), 0) << c.error;
    } else {
      EXPECT_EQ(Count("tkNinja"), errorsBefore);
    }
    EXPECT_EQ(NetworkPrefs::GetString("tkNinja"), c.stored) << "a stored record is never written back shorter";
  }
}

TEST_F(HeroRoster, ABadDefaultHeroRecordGivesAFreshDefaultHeroAndStaysStored) {
  // The second text parses well but says the default hero is not owned. That counts as bad for
  // this hero alone: it gets a fresh start and one error, whereas tkNinja with the same flag loads
  // as locked without an error.
  for (const char* stored : {"{oops", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":0})"}) {
    SCOPED_TRACE(stored);
    NetworkPrefs::SetString("tkMage", stored);
    GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
    const int before = Count("tkMage");
    Ready();
    ASSERT_NE(Owned(0), nullptr);
    EXPECT_EQ(Owned(0)->powerLevel, 0);
    EXPECT_EQ(roster().GetCurrentHeroData(), Owned(0));
    // The rejected text is left in the store and not overwritten by the fresh hero.
    EXPECT_EQ(NetworkPrefs::GetString("tkMage"), stored);
    EXPECT_EQ(Count("tkMage") - before, 1);
  }
}

TEST_F(HeroRoster, TheStoredCurrentHeroIsChosenAndAnUnknownOrNotOwnedOneFallsBackToTheDefault) {
  NetworkPrefs::SetString("tkNinja", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1})");
  struct Case {
    const char* stored;
    const char* current;
    bool logged;
  };
  // tkRobot has a configuration but is not owned, and tkKnight is the unknown name. Both fall back
  // with one error. The fallback is also written to the store, so the same bad name is not met
  // again at the next load.
  for (const Case& c : {Case{"tkNinja", "tkNinja", false}, Case{"tkRobot", "tkMage", true}, Case{"tkKnight", "tkMage", true},
                        Case{"", "tkMage", false}}) {
    SCOPED_TRACE(c.stored);
    NetworkPrefs::SetString("CurrentHeroName", c.stored);
    GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
    const int before = Count("SetCurrentHero");
    Ready();
    EXPECT_EQ(roster().GetCurrentHeroData()->heroName(), c.current);
    EXPECT_EQ(NetworkPrefs::GetString("CurrentHeroName"), c.current);
    EXPECT_EQ(Count("SetCurrentHero") - before, c.logged ? 1 : 0);
  }
}

TEST_F(HeroRoster, ChoosingAHeroAndSkinIsStoredAndSurvivesAReload) {
  NetworkPrefs::SetString("tkNinja", R"({"level":1,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1,)"
                                     R"("openSkins":["tkNinjaShadowSkin"]})");
  Ready();
  // the default skin chosen again writes nothing
  roster().SetCurrentSkin(*Owned(0), "");
  EXPECT_EQ(NetworkPrefs::GetString("tkMage"), "");

  heroes::OnHeroChooseEventArgs chosen{Owned(1), "tkNinjaShadowSkin"};
  GlobalEventManager::Get().GetEvent<heroes::OnHeroChooseEvent>().Publish(&chosen);
  EXPECT_EQ(NetworkPrefs::GetString("CurrentHeroName"), "tkNinja");

  GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
  // Between the event and Ready() there is no current hero, and a pointer taken earlier must not
  // be used. That is why the hero is fetched again below.
  EXPECT_EQ(roster().GetCurrentHeroData(), nullptr);
  Ready();
  const player::HeroData& current = *roster().GetCurrentHeroData();
  EXPECT_EQ(current.heroName(), "tkNinja");
  // The first record named no current skin, so this one can come just from the choice made through
  // the event.
  EXPECT_EQ(current.currentSkin, "NinjaModelShadow");
  EXPECT_EQ(current.powerLevel, 1);
}

// The win writes a record with isOnPlayer 0, which carries the skin across a reload without
// granting the hero. GetLockedHeroData then gives a level 0 hero with the regular skin and the won
// one.
TEST_F(HeroRoster, ASkinWonForAHeroNotOwnedIsKeptWithoutOwningIt) {
  Ready();
  heroes::OnNewHeroSkinOpenEventArgs won{&Hero(1), "tkNinjaShadowSkin"};
  GlobalEventManager::Get().GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&won);
  EXPECT_EQ(Owned(1), nullptr);
  std::string error;
  const auto stored = player::HeroRecord::Parse(NetworkPrefs::GetString("tkNinja"), configs, error);
  ASSERT_TRUE(stored.has_value()) << error;
  EXPECT_EQ(stored->isOnPlayer, 0);

  GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
  Ready();
  EXPECT_EQ(Owned(1), nullptr);
  const player::HeroData& locked = roster().GetLockedHeroData(Hero(1));
  EXPECT_EQ(locked.powerLevel, 0);
  EXPECT_EQ(locked.openSkins, (std::vector<std::string>{"NinjaModel", "NinjaModelShadow"}));
  EXPECT_TRUE(locked.HasOpenSkinWithName("tkNinjaShadowSkin"));
  // The shadow skin is already open, so no legendary skin is left to win.
  EXPECT_EQ(locked.GetCloseSkinsNames(player::HeroSkinQuality::legendary, {}), std::vector<std::string>{});
}

// Training ignores the usual tops of level 4 and perk 3. Health is the base 400 twice plus 10 *
// 30, or 1100; damage is the base 60 twice plus 10 * 3 and a further 200, or 350. Deleting the
// training hero brings back the owned one as current.
TEST_F(HeroRoster, TheTrainingHeroIsLevelTenWithPerksAtFiveAndEndsWithItsFlag) {
  Ready();
  roster().AddTrainingHero("tkNinja", "tkNinjaShadowSkin");
  const player::HeroData& training = *roster().GetCurrentHeroData();
  EXPECT_TRUE(heroes::HeroesController::IsTrainingGame());
  EXPECT_EQ(training.heroName(), "tkNinja");
  EXPECT_EQ(training.currentSkin, "NinjaModelShadow");
  EXPECT_EQ(training.powerLevel, 10);
  EXPECT_EQ(training.perk1Level, 5);
  EXPECT_EQ(training.perk2Level, 5);
  EXPECT_EQ(training.health, 400.0f + 400.0f + 10 * 30.0f);
  EXPECT_EQ(training.damage, 60.0f + 60.0f + 10 * 3.0f + 200.0f);
  EXPECT_TRUE(training.openSkins.empty()) << "a hero not owned lends no skins";
  roster().DeleteTrainingHeroData();
  EXPECT_FALSE(heroes::HeroesController::IsTrainingGame());
  EXPECT_EQ(roster().GetCurrentHeroData(), Owned(0));
}

// Purchases write record texts on the server side; the roster then re-reads or drops its changes.
TEST_F(HeroRoster, PurchaseTextsAndTheReadsAfterAServerWrite) {
  Ready();
  // GetHeroJsonForSave just builds the text. GetTransactionData builds the same text but also adds
  // the hero to memory; neither writes to the store.
  const auto [name, fresh] = roster().GetHeroJsonForSave(Hero(1), 8);
  EXPECT_EQ(name, "tkNinja");
  EXPECT_EQ(fresh, R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":8,"isOnPlayer":1,"playTime":0,)"
                   R"("openSkins":[],"currentSkin":"tkNinjaRegularSkin"})");
  EXPECT_EQ(Owned(1), nullptr) << "a text for a hero not owned adds nothing";

  const auto bought = roster().GetTransactionData(Hero(1), 8);
  ASSERT_NE(Owned(1), nullptr) << "owned in memory from the purchase on";
  EXPECT_EQ(bought.second, fresh);
  EXPECT_EQ(NetworkPrefs::GetString("tkNinja"), "") << "nothing is stored by the roster";

  // the server wrote a record for the hero: one record, updated in place
  player::HeroData* before = Owned(1);
  NetworkPrefs::SetString("tkNinja", R"({"level":3,"power":1,"perk1Level":0,"perk2Level":0,"points":2,"isOnPlayer":1})");
  // Refreshing reads the new record into the existing object, so pointers held elsewhere stay
  // valid. Level 3 adds 3 * 30 = 90 health.
  roster().RefreshHeroData(Hero(1));
  EXPECT_EQ(Owned(1), before);
  EXPECT_EQ(before->powerLevel, 3);
  EXPECT_EQ(before->health, 400.0f + 90.0f);
  EXPECT_EQ(roster().GetHeroesData().size(), 2u);

  // a failed purchase drops the in-memory changes; the current hero stays the same hero
  heroes::OnHeroChooseEventArgs chosen{before, ""};
  GlobalEventManager::Get().GetEvent<heroes::OnHeroChooseEvent>().Publish(&chosen);
  before->heroPoints = 99;
  // The 99 points exist in memory alone, so reloading brings back the 2 from the stored record.
  // The current hero is checked by name, through a newly fetched pointer.
  roster().ReloadHeroesData();
  ASSERT_NE(roster().GetCurrentHeroData(), nullptr);
  EXPECT_EQ(roster().GetCurrentHeroData()->heroName(), "tkNinja");
  EXPECT_EQ(roster().GetCurrentHeroData()->heroPoints, 2);
}

// Every shipped hero has its portrait, skin card and quest icon, each under its own folder; a name
// of no hero has none, and each missing picture is logged once however often it is asked for.
TEST_F(HeroRoster, EveryShippedHeroHasItsThreePicturesAndAMissingOneIsLoggedOnce) {
  using Getter = std::string (heroes::HeroesController::*)(std::string_view) const;
  const std::pair<Getter, std::string> kPictures[] = {{&heroes::HeroesController::GetHeroImage, "Heroes/HeroImages/"},
                                                      {&heroes::HeroesController::GetHeroSkinImage, "Heroes/HeroSkinImages/"},
                                                      {&heroes::HeroesController::GetHeroIconForQuestSlot, "Heroes/QuestsIcons/"}};
  // This is the shipped configuration, not the fixture's own. If it were empty, the loop below
  // would pass without checking a single hero.
  ASSERT_FALSE(player::HeroesConfigs::Get().configs.empty());
  for (const auto& [getter, folder] : kPictures) {
    SCOPED_TRACE(folder);
    for (const player::HeroConfig& hero : player::HeroesConfigs::Get().configs) {
      EXPECT_EQ((roster().*getter)(hero.heroName), folder + hero.heroName);
    }
    EXPECT_EQ((roster().*getter)("tkNoSuchHero"), "");
    EXPECT_EQ((roster().*getter)("tkNoSuchHero"), "");
    EXPECT_EQ(Count(folder + "tkNoSuchHero"), 1);
  }
  // Three folders with one missing name each give three errors, although each was asked for twice.
  EXPECT_EQ(log.Errors().size(), 3u) << "nothing logged for the shipped pictures";
}

}  // namespace
