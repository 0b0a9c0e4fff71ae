#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PurchaseStore.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ItemEvents.h"
#include "src/offers/ExplorerPassRewardSlot.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/BattlePassBuyPanel.h"
#include "src/progression/battlepass/BattlePassItemInfo.h"
#include "src/progression/battlepass/BattlePassNewSeasonPanel.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/progression/battlepass/BattlePassShop.h"
#include "src/progression/battlepass/ExplorerPassFinishWindow.h"
#include "src/progression/battlepass/ExplorerPassLeftPanel.h"
#include "src/progression/battlepass/ExplorerPassSummary.h"
#include "src/progression/battlepass/GoldItemSlot.h"
#include "src/progression/battlepass/GoldItemsCollectionPanel.h"
#include "src/progression/battlepass/PassSeasonContent.h"
#include "tests/support/BattlePassFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using engine::DateTime;
using engine::DateTimeKind;
using progression::BattlePass;

// Season 1 has an authored picture, season 3 none.
constexpr const char* kSeasons = R"([
  {"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [
    {"tokensCost": 40, "freeReward": {"gold": 100}, "battlepassReward": {"gold": 200}}]},
  {"seasonNumber": 3, "startDate": "01.04.2024", "endDate": "01.05.2024", "rewards": [
    {"tokensCost": 40, "freeReward": {"gold": 100}, "battlepassReward": {"gold": 200}}]}
])";
const DateTime kSeasonOne(2024, 3, 10, DateTimeKind::Utc);
const DateTime kSeasonThree(2024, 4, 10, DateTimeKind::Utc);

std::string TextAt(const engine::Component& panel, const std::string& path) {
  return panel.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
}

// The pass over a loaded store, the windows built as the menu builds them, and the bus's answers counted.
struct Windows {
  explicit Windows(engine::Json prefs = engine::Json::object(), DateTime now = kSeasonOne) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    data = &engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    data->ReadPassesData(testing_support::TwoTierPassesData(), "fixture");
    engine::GameObject::Create("BattlePass").AddComponent<BattlePass>();
    data->SetSeasonConfig(kSeasons, now);
    GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    buy = &testing_support::InstantiatePanel<progression::BattlePassBuyPanel>("BattlePassBuyPanel");
    season = &testing_support::InstantiatePanel<progression::BattlePassNewSeasonPanel>("BattlePassNewSeasonPanel");
    subs.Add<progression::OnBattlePassActivateEvent>(this, &Windows::OnActivate);
    subs.Add<progression::OnBattlePassNewSeasonShowedEvent>(this, &Windows::OnShowed);
    subs.Add<progression::OnExplorerPassCompleteEvent>(this, &Windows::OnComplete);
    subs.Add<progression::OnGetBattlePassRewarClick>(this, &Windows::OnClaim);
  }
  void OnActivate(bool explorer) { activations.push_back(explorer); }
  void OnShowed() { ++showed; }
  void OnComplete() { ++completes; }
  void OnClaim(bool premium) { claims.push_back(premium); }
  void Press(engine::Component& on, const std::string& path) {
    on.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void OpenBuyPanel() {
    GlobalEventManager::Get().GetEvent<progression::OnOpenBattlePassBuyPanelClickEvent>().Publish();
    world.RunFor(0.5);
  }
  void ConvertOldItems() {
    GlobalEventManager::Get().GetEvent<items::OnOldItemsConvertEvent>().Publish();
    world.RunFor(0.5);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  progression::BattlePassData* data = nullptr;
  progression::BattlePassBuyPanel* buy = nullptr;
  progression::BattlePassNewSeasonPanel* season = nullptr;
  std::vector<bool> activations;
  std::vector<bool> claims;
  int showed = 0;
  int completes = 0;
  core::Subscriptions subs;
};

TEST(PassWindows, TheBuyPanelShowsTheCurrentPassAndStaysClosedWhileItIsOwned) {
  const struct {
    const char* name;
    engine::Json prefs;
    bool explorer;
    bool shown;
  } cases[] = {
      {"explorer not owned", engine::Json::object(), true, true},
      {"explorer owned", {{"ExplorerPass", 1}}, true, false},
      {"seasonal not owned", {{"ExplorerPassFinished", 1}}, false, true},
      {"seasonal owned", {{"ExplorerPassFinished", 1}, {"BattlePassSeason", 1}, {"BattlePass", 1}}, false, false},
  };
  for (const auto& c : cases) {
    Windows w(c.prefs);
    w.OpenBuyPanel();
    EXPECT_EQ(w.buy->isShown(), c.shown) << c.name;
    EXPECT_EQ(w.buy->explorerPassContent()->activeSelf(), c.explorer) << c.name;
    EXPECT_EQ(w.buy->battlePassContent()->activeSelf(), !c.explorer) << c.name;
    EXPECT_EQ(w.buy->content()->timeRemainText()->gameObject().activeSelf(), !c.explorer) << c.name;
    if (c.shown) {
      EXPECT_EQ(TextAt(*w.buy, "Window/Frame/buyButton/price"), "9.99$") << c.name;
      EXPECT_EQ(w.buy->content()->seasonText()->text(), "Unlock the rewards of season 1") << c.name;
      EXPECT_EQ(w.buy->content()->uniqueItem()->text(), "- A unique item with a pet") << c.name;
    }
  }
}

TEST(PassWindows, TheSeasonDecidesTheUniqueRewardLine) {
  Windows w;
  const struct {
    int season;
    std::string line;
  } cases[] = {
      {15, "A unique item with a pet"},
      {16, "A unique <color=#F8C000FF>Hero</color>"},
      {23, "A unique <color=#F8C000FF>Hero</color>"},
      {24, "Unique hero skins"},
  };
  for (const auto& c : cases) EXPECT_EQ(progression::PassSeasonContent::UniqueRewardLine(c.season), c.line) << c.season;
}

TEST(PassWindows, ASeasonWithoutAPictureHidesTheUniqueLineAndIsNotAnnounced) {
  Windows w({{"ExplorerPassFinished", 1}, {"GameRunsCount", 4}}, kSeasonThree);
  w.OpenBuyPanel();
  EXPECT_TRUE(w.buy->isShown());
  EXPECT_FALSE(w.buy->content()->uniqueItem()->gameObject().activeSelf());
  EXPECT_FALSE(w.buy->content()->rewardsImage()->gameObject().activeSelf());
  w.ConvertOldItems();
  EXPECT_FALSE(w.season->isShown());
  EXPECT_EQ(w.showed, 1);
}

TEST(PassWindows, TheNewSeasonIsAnnouncedOnceToAPlayerWhoHasPlayed) {
  const struct {
    const char* name;
    engine::Json prefs;
    bool shown;
    int marked;
  } cases[] = {
      {"played, not announced", {{"ExplorerPassFinished", 1}, {"GameRunsCount", 2}}, true, 1},
      {"already announced", {{"ExplorerPassFinished", 1}, {"GameRunsCount", 2}, {"BattlePassSasonShowed", 1}}, false, 1},
      {"never played", {{"ExplorerPassFinished", 1}}, false, 1},
      {"explorer pass current", {{"GameRunsCount", 2}}, false, 0},
  };
  for (const auto& c : cases) {
    Windows w(c.prefs);
    w.showed = 0;
    w.ConvertOldItems();
    EXPECT_EQ(w.season->isShown(), c.shown) << c.name;
    EXPECT_EQ(NetworkPrefs::GetInt("BattlePassSasonShowed"), c.marked) << c.name;
    EXPECT_EQ(w.showed, c.shown ? 0 : 1) << c.name;
    if (!c.shown) continue;
    EXPECT_EQ(w.season->titleText()->text(), "Season 1 has started!") << c.name;
    w.Press(*w.season, "Window/Frame/closeButton");
    w.world.RunFor(0.5);
    EXPECT_EQ(w.showed, 1) << c.name << ": the close hands the start-up on";
  }
}

TEST(PassWindows, BuyingFromAnyPlaceActivatesThePassOnceAndOnlyOnSuccess) {
  const struct {
    const char* place;
    services::PurchaseStore::Result result;
  } cases[] = {
      {"buy panel", services::PurchaseStore::Result::Success},
      {"buy panel", services::PurchaseStore::Result::Failed},
      {"new season", services::PurchaseStore::Result::Success},
      {"new season", services::PurchaseStore::Result::Cancelled},
      {"shop", services::PurchaseStore::Result::Success},
      {"shop", services::PurchaseStore::Result::Failed},
  };
  for (const auto& c : cases) {
    Windows w({{"ExplorerPassFinished", 1}, {"GameRunsCount", 2}});
    auto& shop = testing_support::InstantiatePanel<progression::BattlePassShop>("BattlePassShop");
    services::PurchaseStore::Get().set_result(c.result);
    const bool bought = c.result == services::PurchaseStore::Result::Success;
    const std::string place = c.place;
    if (place == "buy panel") {
      w.OpenBuyPanel();
      w.Press(*w.buy, "Window/Frame/buyButton");
      // A second tap while the purchase runs buys nothing more.
      w.Press(*w.buy, "Window/Frame/buyButton");
    } else if (place == "new season") {
      w.ConvertOldItems();
      ASSERT_TRUE(w.season->isShown());
      w.Press(*w.season, "Window/Frame/buyButton");
    } else {
      EXPECT_EQ(shop.price()->text(), "9.99$");
      w.Press(shop, "buyButton");
    }
    w.world.RunFor(1.0);
    const std::string name = place + (bought ? " bought" : " not bought");
    EXPECT_EQ(w.activations, bought ? std::vector<bool>{false} : std::vector<bool>{}) << name;
    EXPECT_EQ(BattlePass::IsBattlePassActive(), bought) << name;
    if (bought) {
      EXPECT_FALSE(w.buy->isShown()) << name;
      EXPECT_FALSE(w.season->isShown()) << name;
      // The new-season window's close follows every completed purchase, shown or not.
      EXPECT_EQ(w.showed, 1) << name;
    } else {
      EXPECT_EQ(w.showed, 0) << name;
    }
    w.activations.clear();
    w.showed = 0;
  }
}

TEST(PassWindows, TheWindowsGiveTextsTheSeasonNumber) {
  Windows w;
  auto* content = w.buy->content();
  EXPECT_EQ(content->GetParameterValue("SEASON_NUMBER"), std::optional<std::string>("1"));
  EXPECT_EQ(content->GetParameterValue("OTHER"), std::nullopt);
  EXPECT_EQ(engine::Localization::Translate("tkUnlockSeasonRewards"), "Unlock the rewards of season 1");
}

// The explorer track's premium rewards summed up by kind.
TEST(ExplorerPassSummary, SumsThePremiumTrackByKindInKindOrder) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const core::Chest* silver = core::Chest::Get("SilverChest");
  const core::Chest* gold = core::Chest::Get("GoldChest");
  ASSERT_TRUE(silver && gold);
  const auto tier = [](auto set) {
    progression::BPRewardContent content;
    set(content.battlepassReward);
    return content;
  };
  using progression::BPReward;
  using Type = core::RewardType;
  struct Entry {
    Type type;
    std::string chest;
    int count;
  };
  const struct {
    const char* name;
    std::vector<progression::BPRewardContent> tiers;
    std::vector<Entry> summary;
  } cases[] = {
      {"gold, one chest twice and a skin",
       {tier([&](BPReward& r) { r.skinName = "NinjaRed"; }), tier([&](BPReward& r) { r.chest = silver; }),
        tier([&](BPReward& r) { r.gold = 100; }), tier([&](BPReward& r) { r.chest = silver; })},
       {{Type::gold, "", 100}, {Type::chest, silver->chestName, 2}, {Type::heroSkin, "", 1}}},
      {"two chests", {tier([&](BPReward& r) { r.chest = silver; }), tier([&](BPReward& r) { r.chest = gold; })},
       {{Type::chest, silver->chestName, 1}, {Type::chest, gold->chestName, 1}}},
      {"a chest with gold counts as the chest", {tier([&](BPReward& r) { r.chest = gold; r.gold = 50; })},
       {{Type::chest, gold->chestName, 1}}},
      {"gold items and what is left out",
       {tier([&](BPReward& r) { r.isGoldItem = true; }), tier([&](BPReward& r) { r.crystals = 30; }),
        tier([&](BPReward& r) { r.isGoldItem = true; }), tier([&](BPReward& r) { r.gold = 0; })},
       {{Type::item, "", 2}}},
  };
  for (const auto& c : cases) {
    const std::vector<items::Reward> summary = progression::ExplorerPassSummary(c.tiers);
    ASSERT_EQ(summary.size(), c.summary.size()) << c.name;
    for (std::size_t i = 0; i < summary.size(); ++i) {
      EXPECT_EQ(summary[i].rewardType, c.summary[i].type) << c.name << " " << i;
      EXPECT_EQ(summary[i].chest, c.summary[i].chest) << c.name << " " << i;
      EXPECT_EQ(summary[i].count, c.summary[i].count) << c.name << " " << i;
    }
  }
}

TEST(ExplorerPassRewardSlot, ShowsEachKindItsWayAndLeavesOthersAsAuthored) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  using Type = core::RewardType;
  const struct {
    Type type;
    std::string chest;
    int count;
    std::string icon;  // empty: hidden
    bool goldItem;
    bool hero;
    std::string text;
  } cases[] = {
      {Type::gold, "", 100, "GoldIcon", false, false, "x<size=40>100"},
      {Type::chest, "SilverChest", 2, core::Chest::Get("SilverChest")->icon, false, false, "x<size=40>2"},
      {Type::heroSkin, "", 1, "", false, true, ""},
      {Type::item, "", 3, "", true, false, "x<size=40>3"},
      {Type::crystals, "", 30, "AuthoredIcon", false, false, "authored"},
  };
  for (const auto& c : cases) {
    auto& window = testing_support::InstantiatePanel<progression::ExplorerPassFinishWindow>("ExplorerPassFinishWindow");
    offers::ExplorerPass::RewardSlot& slot = *window.slots().at(0);
    slot.icon()->set_sprite("AuthoredIcon");
    slot.count()->set_text("authored");
    items::Reward reward;
    reward.rewardType = c.type;
    reward.chest = c.chest;
    reward.count = c.count;
    slot.SetSlot(reward, "GoldIcon");
    const int kind = static_cast<int>(c.type);
    EXPECT_EQ(slot.icon()->gameObject().activeSelf(), !c.icon.empty()) << kind;
    if (!c.icon.empty()) EXPECT_EQ(slot.icon()->sprite(), c.icon) << kind;
    EXPECT_EQ(slot.goldItemImage()->gameObject().activeSelf(), c.goldItem) << kind;
    EXPECT_EQ(slot.heroImage()->gameObject().activeSelf(), c.hero) << kind;
    EXPECT_EQ(slot.count()->text(), c.text) << kind;
  }
}

TEST(PassWindows, TheFinishWindowSumsUpTheTrackAndItsSkipEndsTheExplorerPass) {
  Windows w;
  auto& finish = testing_support::InstantiatePanel<progression::ExplorerPassFinishWindow>("ExplorerPassFinishWindow");
  auto& left = testing_support::InstantiatePanel<progression::ExplorerPassLeftPanel>("ExplorerPassLeftPanel");
  w.world.RunFor(0.1);
  EXPECT_TRUE(left.explorerPassButton()->activeSelf());
  w.Press(left, "explorerPassButton");
  EXPECT_TRUE(w.buy->isShown()) << "the advert's buy button asks for the buy panel";
  w.Press(*w.buy, "Window/Frame/closeButton");

  GlobalEventManager::Get().GetEvent<progression::OnExplorerPassFinishedEvent>().Publish();
  w.world.RunFor(0.5);
  ASSERT_TRUE(finish.isShown());
  // The fixture's explorer track pays 6 and 8 gold on its premium side.
  ASSERT_EQ(finish.slots().size(), 4u);
  EXPECT_TRUE(finish.slots()[0]->gameObject().activeSelf());
  EXPECT_EQ(finish.slots()[0]->count()->text(), "x<size=40>14");
  EXPECT_FALSE(finish.slots()[1]->gameObject().activeSelf());
  EXPECT_EQ(finish.price()->text(), "9.99$");

  w.Press(finish, "Window/Frame/skipButton");
  w.Press(finish, "Window/Frame/skipButton");
  w.world.RunFor(0.5);
  EXPECT_EQ(w.completes, 1);
  EXPECT_FALSE(finish.isShown());
  EXPECT_FALSE(BattlePass::IsExplorerPass());
  EXPECT_FALSE(left.gameObject().activeSelf());
}

TEST(PassWindows, BuyingAtTheFinishWindowActivatesTheExplorerPassAndHidesTheAdvert) {
  Windows w;
  auto& finish = testing_support::InstantiatePanel<progression::ExplorerPassFinishWindow>("ExplorerPassFinishWindow");
  auto& left = testing_support::InstantiatePanel<progression::ExplorerPassLeftPanel>("ExplorerPassLeftPanel");
  w.world.RunFor(0.1);
  GlobalEventManager::Get().GetEvent<progression::OnExplorerPassFinishedEvent>().Publish();
  w.world.RunFor(0.5);
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  w.Press(finish, "Window/Frame/buyButton");
  w.world.RunFor(1.0);
  EXPECT_EQ(w.activations, std::vector<bool>{true});
  EXPECT_FALSE(finish.isShown());
  EXPECT_EQ(w.completes, 0) << "the premium rewards are still to claim";
  EXPECT_FALSE(left.explorerPassButton()->activeSelf());
  EXPECT_EQ(NetworkPrefs::GetInt("ExplorerPass"), 1);
}

TEST(PassWindows, TheItemInfoShowsLevelOneStatsAndItsGetButtonClaims) {
  Windows w;
  auto& info = testing_support::InstantiatePanel<progression::BattlePassItemInfo>("BattlePassItemInfo");
  const struct {
    float crit;
    float attackSpeed;
    std::vector<std::string> values;
  } cases[] = {
      {0.125f, 0.375f, {"12", "12%", "38%"}},
      {0.375f, 0.0f, {"12", "38%"}},
  };
  for (const auto& c : cases) {
    core::Item item;
    item.name = "tkTestItem";
    item.damage = 12;
    item.crit = c.crit;
    item.addCrit = 1.0f;
    item.attackSpeed = c.attackSpeed;
    GlobalEventManager::Get().GetEvent<progression::OnBattlePassItemInfoClickEvent>().Publish({&item, 3, true, true});
    w.world.RunFor(0.5);
    ASSERT_TRUE(info.isShown());
    std::vector<std::string> values;
    for (int i = 0; i < info.statsContent()->childCount(); ++i) {
      engine::Transform& row = info.statsContent()->GetChild(i);
      if (!row.gameObject().activeSelf()) continue;
      values.push_back(row.Find("statVal")->gameObject().GetComponent<engine::Text>()->text());
    }
    EXPECT_EQ(values, c.values) << c.crit;
    EXPECT_EQ(info.quantityText()->text(), "Quantity: 3");
    EXPECT_TRUE(info.getButton()->activeSelf());
    EXPECT_FALSE(info.okButton()->activeSelf());
    w.Press(info, "Window/Frame/getButton");
    w.world.RunFor(0.5);
    EXPECT_FALSE(info.isShown());
  }
  EXPECT_EQ(w.claims, (std::vector<bool>{true, true}));

  core::Item item;
  GlobalEventManager::Get().GetEvent<progression::OnBattlePassItemInfoClickEvent>().Publish({&item, 1, false, true});
  w.world.RunFor(0.5);
  EXPECT_FALSE(info.getButton()->activeSelf());
  EXPECT_TRUE(info.okButton()->activeSelf());
}

}  // namespace

namespace {

TEST(PassWindows, TheGoldItemsCollectionShowsTheSeasonsGoldItems) {
  Windows w;
  auto& collection = testing_support::InstantiatePanel<progression::GoldItemsCollectionPanel>("GoldItemsCollectionPanel");
  const std::vector<const core::Item*>& gold = w.data->goldItems();
  ASSERT_FALSE(gold.empty());
  GlobalEventManager::Get().GetEvent<progression::OnInfoButtonGoldItemSlotClick>().Publish();
  w.world.RunFor(0.5);
  EXPECT_TRUE(collection.isShown());
  for (std::size_t i = 0; i < collection.goldItemsSlots().size(); ++i) {
    const progression::GoldItemSlot& slot = *collection.goldItemsSlots()[i];
    ASSERT_EQ(slot.gameObject().activeSelf(), i < gold.size()) << i;
    if (i >= gold.size()) continue;
    EXPECT_EQ(slot.icon()->sprite(), gold[i]->icon) << i;
    EXPECT_FALSE(slot.itemGotPanel()->activeSelf()) << i << ": nothing is owned";
  }
  w.Press(collection, "Window/Frame/closeButton");
  EXPECT_FALSE(collection.isShown());
}

}  // namespace
