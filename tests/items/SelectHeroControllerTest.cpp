#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/StartPerkCard.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/HeroDefinition.h"
#include "src/heroes/HeroesMap.h"
#include "src/items/HeroIcon.h"
#include "src/items/HeroInfoPanelController.h"
#include "src/items/SelectHeroController.h"
#include "src/items/SelectHeroEvents.h"
#include "src/items/StartPerkInfoPanelController.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/perks/GenetatedHero.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/RunStartPerks.h"
#include "src/player/roster/HeroManager.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/ui/gamepad/ChooseHeroGamepadController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using items::SelectHeroController;

const char* const kPickPoolFile = "perks/HeroPickStartPerks.json";
const char* const kPickTournamentFile = "perks/TournamentStartPerks.json";

struct OpenCardsCounter {
  void Heard(core::OpenCardsEventArgs* const&) { ++count; }
  int count = 0;
  core::Subscriptions subs;
};

// The hub's hero pick over an account whose start perk cards are all open and pass their rarity
// roll; the catalogue opens Mage and Monk on a new account.
class HeroPick : public ::testing::Test {
 protected:
  void Open(Json prefs = Json::object()) {
    testing_support::LoadStore("a", std::move(prefs));
    if (!atlas) {
      engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
      atlas = &engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
      atlas->SetRareChances(1, 1, 1);
      manager = &engine::GameObject::Create("HeroManager").AddComponent<player::HeroManager>();
      counter.subs.Add<core::OpenCardsEvent>(&counter, &OpenCardsCounter::Heard);
    }
    for (const auto& perk : perks::HeroStartPerksMap::LoadPool(kPickPoolFile).perks) {
      const core::StartPerkCard* card = atlas->GetStartPerkCard(*perk);
      ASSERT_NE(card, nullptr) << perk->name;
      atlas->SetCardState(std::string(heroes::AtlasController::startPerksPrefix) + card->name, 1);
    }
  }
  SelectHeroController& Window() {
    choice = &testing_support::InstantiatePanel<SelectHeroController>("HeroChoice");
    engine::GameObject::Create("CitadelManager").AddComponent<net::CitadelManager>().SetSelectHeroController(choice);
    return *choice;
  }
  // Generated and its first hero shown.
  SelectHeroController& Shown() {
    Window().GenerateHeroes();
    choice->Show();
    world.RunFor(3.0);
    return *choice;
  }
  static std::vector<std::string> Names(const perks::GenetatedHero& hero) {
    std::vector<std::string> names;
    for (const auto& perk : hero.startPerks) names.push_back(perk->name);
    return names;
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  heroes::AtlasController* atlas = nullptr;
  player::HeroManager* manager = nullptr;
  SelectHeroController* choice = nullptr;
  OpenCardsCounter counter;
};

// Two open heroes fill two slots; the third shows the closed picture, and a click on it shows nothing.
TEST_F(HeroPick, WithTwoOpenHeroesTheThirdIconIsClosedAndItsClickDoesNothing) {
  Open();
  SelectHeroController& pick = Shown();
  ASSERT_EQ(pick.generatedHeroes().size(), 2u);
  ASSERT_EQ(pick.heroIcons().size(), 3u);
  for (int k = 0; k < 2; ++k) {
    const items::HeroIcon& icon = *pick.heroIcons()[static_cast<std::size_t>(k)];
    EXPECT_EQ(icon.heroNum(), k);
    EXPECT_EQ(icon.iconSprite(), pick.generatedHeroes()[static_cast<std::size_t>(k)].heroDefinition->icon);
    EXPECT_FALSE(icon.infoTooltip()->enabled());
  }
  items::HeroIcon& closed = *pick.heroIcons()[2];
  EXPECT_EQ(closed.heroNum(), -1);
  EXPECT_EQ(closed.iconSprite(), "LockIcon");
  EXPECT_TRUE(closed.infoTooltip()->enabled()) << "a closed slot says why";
  EXPECT_TRUE(pick.heroIcons()[0]->isSelected());

  closed.GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(pick.animIsRun());
  EXPECT_EQ(pick.selectedHeroNum(), 0);
  pick.heroIcons()[1]->GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(pick.animIsRun()) << "an open slot's click shows its hero";
}

// A show runs 0.25 s plus the glow; meanwhile another is refused and the choose button is inert,
// and at its end the listeners hear the shown hero once.
TEST_F(HeroPick, ShowHeroWhileAShowRunsReturnsFalseAndChangesNothing) {
  Open();
  SelectHeroController& pick = Shown();
  std::vector<int> heard;
  pick.onHeroSet.Subscribe([&heard](int index, const perks::GenetatedHero&) { heard.push_back(index); });
  auto* choose = pick.transform().Find("Window/Frame/Choose")->gameObject().GetComponent<engine::Button>();
  ASSERT_TRUE(pick.ShowHero(1));
  EXPECT_FALSE(pick.ShowHero(0));
  EXPECT_FALSE(choose->interactable());
  choose->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(manager->IsHeroPicked()) << "no pick while the show runs";
  world.RunFor(1.0);
  EXPECT_EQ(pick.selectedHeroNum(), 1);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_TRUE(choose->interactable());
}

// The rerolls left come from the store, or start again from the rerolls per offer (written when
// missing) when the store holds none or a negative count.
TEST_F(HeroPick, TheRerollsLeftAreReadOrStartAgainFromTheRerollsPerOffer) {
  struct Case {
    const char* name;
    Json prefs;
    int rerolls;
    int perOffer;
  };
  const Case cases[] = {
      {"nothing stored", Json::object(), 1, 1},
      {"-1 left, 3 per offer", Json{{"HeroesRerolls", -1}, {"HeroRerollsCount", 3}}, 3, 3},
      {"2 left", Json{{"HeroesRerolls", 2}, {"HeroRerollsCount", 3}}, 2, 3},
      {"0 left", Json{{"HeroesRerolls", 0}, {"HeroRerollsCount", 3}}, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.prefs);
    SelectHeroController& pick = Window();
    EXPECT_EQ(pick.rerollCount(), c.rerolls);
    EXPECT_EQ(pick.maxRerollsCount(), c.perOffer);
    EXPECT_EQ(NetworkPrefs::GetInt("HeroesRerolls"), c.rerolls);
    EXPECT_EQ(NetworkPrefs::GetInt("HeroRerollsCount"), c.perOffer);
    EXPECT_EQ(pick.transform().Find("Window/Frame/Reroll")->gameObject().activeSelf(), c.rerolls > 0);
    engine::Destroy(pick.gameObject());
    world.Step();
  }
}

// The last reroll draws a new offer, stores 0 left and hides its button; with three perks per hero
// the third perk slot is cleared with the rest (the empty third offer slot shows it).
TEST_F(HeroPick, TheLastRerollDrawsAnewStoresZeroAndHidesTheButton) {
  Open(Json{{"HeroesRerolls", 1}, {"StartPerksCount", 3}, {"PerkIndex22", 4}});
  SelectHeroController& pick = Shown();
  const int draws = counter.count;
  pick.transform().Find("Window/Frame/Reroll")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(counter.count, draws + 6) << "the three perks of both heroes are drawn anew";
  EXPECT_EQ(pick.rerollCount(), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("HeroesRerolls"), 0);
  EXPECT_FALSE(pick.transform().Find("Window/Frame/Reroll")->gameObject().activeSelf());
  for (const char* key : {"PerkIndex20", "PerkIndex21", "PerkIndex22", "HeroIndex_2"}) {
    EXPECT_EQ(NetworkPrefs::GetInt(key), -1) << key;
  }
  EXPECT_GE(NetworkPrefs::GetInt("PerkIndex02"), 0) << "the new offer is stored";
}

// The reset a new level makes forgets every perk slot up to the stored count, three here.
TEST_F(HeroPick, ClearingTheStoredOfferClearsEveryPerkSlotThePickWrote) {
  Open(Json{{"StartPerksCount", 3}, {"HeroIndex_1", 1}, {"PerkIndex10", 2}, {"PerkIndex11", 0}, {"PerkIndex12", 5}});
  SelectHeroController::ClearStoredOffer();
  for (const char* key : {"HeroIndex_1", "PerkIndex10", "PerkIndex11", "PerkIndex12"}) EXPECT_EQ(NetworkPrefs::GetInt(key), -1) << key;
}

// A stored offer comes back as it was drawn; one whose index no longer fits is drawn anew without
// spending the player's reroll.
TEST_F(HeroPick, AStoredOfferComesBackAndAStaleIndexRerollsForFree) {
  struct Case {
    const char* name;
    Json prefs;
    bool stale;
  };
  const Case cases[] = {
      {"stored", Json{{"HeroIndex_0", 1}, {"PerkIndex00", 2}, {"HeroIndex_1", 0}, {"PerkIndex10", 0}}, false},
      {"hero past the open ones", Json{{"HeroIndex_0", 7}, {"PerkIndex00", 0}}, true},
      {"perk past the pool", Json{{"HeroIndex_0", 0}, {"PerkIndex00", 99}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json prefs = c.prefs;
    prefs["HeroesRerolls"] = 1;
    Open(prefs);
    SelectHeroController& pick = Window();
    pick.GenerateHeroes();
    ASSERT_EQ(pick.generatedHeroes().size(), 2u);
    EXPECT_EQ(pick.rerollCount(), 1);
    EXPECT_EQ(NetworkPrefs::GetInt("HeroesRerolls"), 1);
    EXPECT_LT(NetworkPrefs::GetInt("HeroIndex_0"), 2);
    const std::vector<const core::HeroDefinition*> open = core::HeroesMap::Get().GetOpenHeroes();
    if (!c.stale) {
      EXPECT_EQ(pick.generatedHeroes()[0].heroDefinition, open[1]);
      EXPECT_EQ(pick.generatedHeroes()[1].heroDefinition, open[0]);
      EXPECT_EQ(counter.count, 0) << "nothing drawn";
    } else {
      EXPECT_LT(NetworkPrefs::GetInt("PerkIndex00"), 12);
    }
    engine::Destroy(pick.gameObject());
    world.Step();
  }
}

// In a tournament every hero gets one perk of the tournament list, drawn anew over a stored
// offer, and the authored list keeps all its perks.
TEST_F(HeroPick, InATournamentEachHeroGetsOnePerkOfTheTournamentList) {
  Open(Json{{"StartPerksCount", 2}, {"HeroIndex_0", 0}, {"PerkIndex00", 0}, {"PerkIndex01", 1}});
  engine::GameObject::Create("GameSearcher").AddComponent<net::GameSearcher>().SetTournament(true);
  const perks::HeroStartPerksMap& tournament = perks::HeroStartPerksMap::LoadPool(kPickTournamentFile);
  const std::size_t authored = tournament.perks.size();
  SelectHeroController& pick = Window();
  pick.GenerateHeroes();
  ASSERT_EQ(pick.generatedHeroes().size(), 2u);
  for (const perks::GenetatedHero& hero : pick.generatedHeroes()) {
    ASSERT_EQ(hero.startPerks.size(), 1u);
    EXPECT_NE(tournament.Find(hero.startPerks[0]->name), nullptr) << hero.startPerks[0]->name;
  }
  EXPECT_EQ(tournament.perks.size(), authored);
}

// With two perks per hero, an offer whose hero holds two perks of one name is drawn again at most
// twice in a row, free; a clean offer is drawn once. A first draw tells the atlas once, a redraw
// once per perk not yet known.
TEST_F(HeroPick, ADuplicatedOfferIsRedrawnAtMostTwice) {
  struct Case {
    const char* name;
    bool twins;
    int draws;
  };
  for (const Case& c : {Case{"two perks of one name", true, 1 + 2 + 2}, Case{"distinct perks", false, 1}}) {
    SCOPED_TRACE(c.name);
    Open(Json{{"StartPerksCount", 2}, {"HeroesRerolls", 1}, {"Monk_state", 0}});
    perks::HeroStartPerksMap pool;
    for (const char* name : {"SharpBlades", c.twins ? "SharpBlades" : "ThickSkin"}) {
      auto perk = std::make_shared<perks::HeroStartPerk>();
      perk->name = name;
      pool.perks.push_back(perk);
    }
    SelectHeroController& pick = Window();
    pick.SetStartPerksMaps(&pool, &pool);
    pick.GenerateHeroes();
    ASSERT_EQ(pick.generatedHeroes().size(), 1u);
    EXPECT_EQ(Names(pick.generatedHeroes()[0]).size(), 2u);
    EXPECT_EQ(counter.count, c.draws);
    EXPECT_EQ(pick.rerollCount(), 1) << "the player's reroll is kept";
    engine::Destroy(pick.gameObject());
    world.Step();
    counter.count = 0;
  }
}

// The shown hero's panel has a row per offered perk, in a rare frame for a rare card; choose hands
// the hero with those perks to the hero manager, and the run gives them to the hero.
TEST_F(HeroPick, ChooseHandsTheOfferedPerksToTheRun) {
  Open(Json{{"StartPerksCount", 3}});
  SelectHeroController& pick = Shown();
  ASSERT_TRUE(pick.ShowHero(1));
  world.RunFor(1.0);
  const perks::GenetatedHero& offered = pick.generatedHeroes()[1];
  ASSERT_EQ(offered.startPerks.size(), 3u);
  const auto& rows = pick.heroInfoPanelController()->GetCurPerks();
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->perkNameTerm(), offered.startPerks[i]->perkNameLocalizationKey);
    EXPECT_EQ(rows[i]->iconSprite(), offered.startPerks[i]->icon);
    EXPECT_FALSE(rows[i]->iconSprite().empty());
    EXPECT_EQ(rows[i]->isRare(), atlas->IsRareStartPerk(*offered.startPerks[i]));
  }

  pick.transform().Find("Window/Frame/Choose")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(pick.IsOpen());
  ASSERT_TRUE(manager->IsHeroPicked());
  EXPECT_EQ(manager->heroPicked().heroDefinition, offered.heroDefinition);
  EXPECT_EQ(Names(manager->heroPicked()), Names(offered));

  engine::GameObject& hero = engine::GameObject::Create("Hero");
  auto& heroPerks = hero.AddComponent<player::PlayerPerks>();
  int counterOfPerks = 0;
  perks::RunStartPerks::Apply(hero, counterOfPerks);
  EXPECT_EQ(counterOfPerks, 3);
  std::vector<std::string> applied;
  for (const auto& [id, name] : heroPerks.perksNames()) applied.push_back(name);
  EXPECT_EQ(applied, Names(offered));
}

// The pad on the hero choice: the hero number goes round the icons, the perks row waits for the
// shown hero's perks, and the perk index goes round them.
TEST_F(HeroPick, ThePadsHeroNumberGoesRoundTheIconsAndThePerksWaitForTheShownHero) {
  Open();
  SelectHeroController& pick = Window();
  pick.GenerateHeroes();
  auto& pad = pick.gameObject().AddComponent<ui::ChooseHeroGamepadController>();
  ASSERT_EQ(pick.heroIcons().size(), 3u);
  const auto selected = [&] {
    int found = -1;
    for (std::size_t i = 0; i < pick.heroIcons().size(); ++i) {
      if (pick.heroIcons()[i]->isSelected()) found = found == -1 ? static_cast<int>(i) : -2;
    }
    return found;
  };
  pad.set_curHeroNumber(5);
  pad.HighlineHero();
  EXPECT_EQ(pad.curHeroNumber(), 2);
  EXPECT_EQ(selected(), 2) << "only icon 2";
  pad.HighlineFirstHero();
  EXPECT_EQ(selected(), 0);

  // No hero shown to the pad yet: its perks row stays out of reach.
  pad.SelectDifficult();
  pad.SelectPerks();
  EXPECT_TRUE(pad.isDifficultChoosing());
  EXPECT_FALSE(pad.isPerkChoosing());

  world.RunFor(3.0);  // the first hero shows
  EXPECT_TRUE(pad.hasPerks());
  pad.set_curHeroNumber(1);
  pad.SelectHero();
  EXPECT_FALSE(pad.hasPerks()) << "the new hero's perks come once it is shown";
  world.RunFor(3.0);
  ASSERT_TRUE(pad.hasPerks());
  EXPECT_EQ(pad.curHeroNumber(), 1);
  const std::vector<items::StartPerkInfoPanelController*>& perks = pick.heroInfoPanelController()->GetCurPerks();
  ASSERT_FALSE(perks.empty());
  pad.set_curPerk(-1);
  pad.SelectPerks();
  EXPECT_TRUE(pad.isPerkChoosing());
  EXPECT_FALSE(pad.isDifficultChoosing() || pad.isHeroChoosing());
  EXPECT_EQ(pad.curPerk(), static_cast<int>(perks.size()) - 1) << "before the first, the last";
  for (std::size_t i = 0; i < perks.size(); ++i) EXPECT_EQ(perks[i]->isSelected(), i + 1 == perks.size()) << i;
  pad.Deactivate();
  for (const items::StartPerkInfoPanelController* perk : perks) EXPECT_FALSE(perk->isSelected());
}

}  // namespace
