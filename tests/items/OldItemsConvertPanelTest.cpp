#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/ModifiedPrefsFile.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/OldItemsConvertPanel.h"
#include "src/items/OldItemsConverter.h"
#include "src/progression/BattlePassEvents.h"
#include "src/ui/PleaseWaitPanel.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

// An account whose legacy items were converted to the given resource, with its gold and item
// resource, the owned items loaded and the payout panel under the please-wait panel.
struct OldItemsPayout {
  explicit OldItemsPayout(int resource) {
    testing_support::LoadStore("a", {{"Gold", 500}, {"itemResource", 200}, {"OldItemsResource", resource},
                                     {"ItemsList", "legacy"}, {"Items", "[]"}});
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    store = &engine::GameObject::Create("Items").AddComponent<items::ItemsController>();
    engine::GameObject::Create("Converter").AddComponent<items::OldItemsConverter>();
    core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
    testing_support::InstantiatePanel<ui::PleaseWaitPanel>("PleaseWaitPanel");
    panel = &testing_support::InstantiatePanel<items::OldItemsConvertPanel>("OldItemsConvertPanel");
    subs.Add<items::OnOldItemsConvertEvent>(this, &OldItemsPayout::OnConverted);
  }
  void SeasonUpdate() { core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassSeasonUpdateEvent>().Publish(); }
  void OnConverted() { ++converted; }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  items::ItemsController* store = nullptr;
  items::OldItemsConvertPanel* panel = nullptr;
  int converted = 0;
  core::Subscriptions subs;
};

TEST(OldItemsPayout, PaysTheResourceOnTopOfTheHeldOneAndAsGoldOnceThenPassesOn) {
  OldItemsPayout account(120);
  account.SeasonUpdate();
  ASSERT_TRUE(account.panel->isShown());
  EXPECT_EQ(account.converted, 0);

  account.panel->OnGetClick();
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 620);
  EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 320);
  EXPECT_EQ(account.store->GetItemResource(), 320);
  EXPECT_EQ(NetworkPrefs::GetString("ItemsList"), "");
  EXPECT_EQ(NetworkPrefs::GetInt("OldItemsResource"), 0);
  EXPECT_FALSE(account.panel->isShown());
  EXPECT_FALSE(ui::PleaseWaitPanel::IsBlocking());
  EXPECT_EQ(account.converted, 1);

  // Nothing is left to pay: the next season update passes on at once.
  account.SeasonUpdate();
  EXPECT_FALSE(account.panel->isShown());
  EXPECT_EQ(account.converted, 2);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 620);
}

TEST(OldItemsPayout, NothingToPayShowsNoWindow) {
  OldItemsPayout account(0);
  account.SeasonUpdate();
  EXPECT_FALSE(account.panel->isShown());
  EXPECT_EQ(account.converted, 1);
}

// Writes that cannot reach the device are tried after one and two seconds; after the third the
// block lifts, the window says so, and the next store-ready pays once the device takes writes.
TEST(OldItemsPayout, AFailingPayoutRetriesThenLiftsTheBlockAndRetriesAtTheNextStoreReady) {
  OldItemsPayout account(120);
  account.SeasonUpdate();
  NetworkPrefs::SetInt("Opened", 1);  // the write queue has loaded the device's file
  // A folder where the device's save writes its temporary file: no save can succeed.
  const std::filesystem::path blocked = engine::Device::TemporaryFileOf(backend::ModifiedPrefsFile().path());
  std::filesystem::create_directories(blocked);
  std::ofstream(blocked / "x") << "x";

  account.panel->OnGetClick();
  EXPECT_TRUE(ui::PleaseWaitPanel::IsBlocking());
  account.world.RunFor(0.9);
  EXPECT_TRUE(ui::PleaseWaitPanel::IsBlocking());
  EXPECT_FALSE(account.panel->transform().Find("window/failText")->gameObject().activeSelf());
  account.world.RunFor(2.5);
  EXPECT_FALSE(ui::PleaseWaitPanel::IsBlocking());
  EXPECT_TRUE(account.panel->isShown());
  EXPECT_TRUE(account.panel->transform().Find("window/failText")->gameObject().activeSelf());
  EXPECT_EQ(account.converted, 0);

  std::filesystem::remove_all(blocked);
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_EQ(account.converted, 1);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 620);
  EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 320);
  EXPECT_FALSE(ui::PleaseWaitPanel::IsBlocking());
}

}  // namespace
