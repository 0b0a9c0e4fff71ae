/*
 * Follows the items tour from the play button through the battle pass and its free reward to the
 * hero window, and checks who skips it. One fixture builds the menu over a loaded account, and the
 * tests then move it on by publishing the same global events that the menu's parts listen to.
 * Progress shows in the arrows, in whether the play button can be pressed, in the number of runs
 * started and in the stored ApplyItemsTutorial value. The store must be loaded before the menu's
 * parts are made, since the tour decides from the account whether it is already passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ApplyItemsTutorial.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/Tokens.h"
#include "src/ui/PlayButtonEvents.h"
#include "src/ui/modes/PlayButton.h"
#include "src/ui/modes/WorldSelectEvents.h"
#include "tests/support/BattlePassFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using items::ApplyItemsTutorial;

// The season's span covers the moment the fixture hands to SetSeasonConfig, so the season is
// running when the tour looks for a reward.
constexpr const char* kApplyItemsSeason =
    R"([{"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": []}])";

// The event type is named by the caller and the payload types are deduced; with no arguments the
// event is published without a payload.
template <class E, class... A>
void PublishApplyItems(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

// The menu's battle pass, its window, the play button and the tour over an account's store.
struct ApplyItemsMenu {
  // The order matters: account, pass data and season come first, then the login event, then the
  // tokens and the daily check that counts them, and the tour last, as it needs the arrows and the
  // play button. With 30 run tokens a free reward is waiting; with 0 there is none.
  explicit ApplyItemsMenu(bool newAccount, int runTokens = 30) {
    testing_support::LoadStore("account", engine::Json{{"IsNewPlayer", newAccount ? 1 : 0}, {"TutorialPassed", 1}});
    auto* data = &engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    data->ReadPassesData(testing_support::TwoTierPassesData(), "fixture");
    engine::GameObject::Create("BattlePass").AddComponent<progression::BattlePass>();
    data->SetSeasonConfig(kApplyItemsSeason, engine::DateTime(2024, 3, 10, engine::DateTimeKind::Utc));
    PublishApplyItems<core::LoginNetPrefsReadyEvent>();
    shop::Tokens::SaveSimpleTokensGetted(runTokens);
    PublishApplyItems<shop::OnDailyRewardsCheckEvent>();
    window = &testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
    // The rewards panel is a layout of its own and has to be hung inside the window, where the
    // pass's tiers are then found.
    engine::Layouts::Instantiate("BattlePassRewardsPanel", engine::Layouts::Find(&window->gameObject(), "content/Frame/rewardsBody"));
    engine::GameObject* controls = engine::Layouts::Instantiate("PlayControls", nullptr);
    play = engine::Layouts::Find(controls, "playButtonCanvas")->gameObject().GetComponent<ui::PlayButton>();
    arrowBattlepass = &engine::GameObject::Create("arrowBattlepass");
    arrowInventory = &engine::GameObject::Create("arrowInventory");
    tutorial = &engine::GameObject::Create("ApplyItemsTutorial").AddComponent<ApplyItemsTutorial>();
    // Scene parts are handed over before the first step, so the tour has its arrows and button
    // when frames begin to run.
    tutorial->SetSceneParts({arrowBattlepass, arrowInventory, play});
    subs.Add<ui::OnPlayButtonClickEvent>(this, &ApplyItemsMenu::OnRunStart);
    world.Step();
  }
  void OnRunStart() { ++runs; }
  // The menu's battle pass button opens the window; its close button shuts it.
  void OpenAndClosePass() {
    PublishApplyItems<progression::OnOpenBattlePassPanelClickEvent>();
    engine::Layouts::Find(&window->gameObject(), "content/Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
    // The press needs this much running time before the window's close takes effect.
    world.RunFor(testing_support::kButtonPress);
  }
  // The button sits on a child of the play control, so its state is read there and not from the
  // PlayButton component.
  bool PlayInteractable() const {
    return engine::Layouts::Find(&play->gameObject(), "PlayButton")->gameObject().GetComponent<engine::Button>()->interactable();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  progression::BattlePassPanel* window = nullptr;
  ui::PlayButton* play = nullptr;
  engine::GameObject* arrowBattlepass = nullptr;
  engine::GameObject* arrowInventory = nullptr;
  ApplyItemsTutorial* tutorial = nullptr;
  int runs = 0;
  // Declared last and so destroyed first: the handler bound to this fixture is dropped while the
  // counter, the scope and the world still exist.
  core::Subscriptions subs;
};

TEST(ApplyItemsTutorial, AnExistingAccountIsPassedAtTheMenusCreationAndPlaysAtOnce) {
  ApplyItemsMenu menu(false);
  // Nothing has been clicked yet, so the stored 1 comes from making the menu for an account that
  // is not new.
  EXPECT_EQ(NetworkPrefs::GetInt("ApplyItemsTutorial"), 1);
  EXPECT_TRUE(ApplyItemsTutorial::IsPassed());
  menu.play->OnPlayButtonClicked();
  EXPECT_EQ(menu.runs, 1);
  EXPECT_FALSE(menu.arrowBattlepass->activeSelf());
}

TEST(ApplyItemsTutorial, ANewAccountWithoutAFreeRewardWaitingPlaysAtOnce) {
  ApplyItemsMenu menu(true, 0);
  EXPECT_FALSE(ApplyItemsTutorial::IsPassed());
  // Not passed and not able to start are separate answers: without a waiting reward the tour stays
  // pending, yet it does not hold up the run.
  EXPECT_FALSE(ApplyItemsTutorial::CanStart());
  menu.play->OnPlayButtonClicked();
  EXPECT_EQ(menu.runs, 1);
}

// Play → the pass (opened twice) → the chest taken → the hero window: passed and stored.
TEST(ApplyItemsTutorial, TheTourLeadsFromPlayThroughTheFreeRewardToTheHeroWindow) {
  ApplyItemsMenu menu(true);
  ASSERT_TRUE(ApplyItemsTutorial::CanStart());
  // This click is used up by the tour: no run starts, the button is blocked and the first arrow
  // appears.
  menu.play->OnPlayButtonClicked();
  EXPECT_EQ(menu.runs, 0);
  EXPECT_FALSE(menu.PlayInteractable());
  EXPECT_TRUE(menu.arrowBattlepass->activeSelf());

  // The window is opened a second time to show that the chest's arrow is reused and not added
  // again.
  for (int i = 0; i < 2; ++i) menu.OpenAndClosePass();
  engine::GameObject* arrow = menu.tutorial->arrowChest();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->transform().parent()->gameObject().name(), "tier0");
  int arrows = 0;
  const engine::Transform& slot = *arrow->transform().parent();
  // Each comparison adds 0 or 1, so the sum is the number of chest arrows among the slot's
  // children.
  for (int i = 0; i < slot.childCount(); ++i) arrows += slot.GetChild(i).gameObject().name() == ApplyItemsTutorial::kChestArrowLayout;
  EXPECT_EQ(arrows, 1) << "opened twice, one arrow";
  // The cast is to a reference, so an arrow without a RectTransform would throw here instead of
  // giving a null pointer.
  const engine::Vector2 at = dynamic_cast<engine::RectTransform&>(arrow->transform()).anchoredPosition();
  EXPECT_EQ(at.x, -33.0f);
  EXPECT_EQ(at.y, -442.0f);

  // Taking the chest puts out both earlier arrows and lights the one that leads to the heroes; the
  // tour is not passed until that window is opened.
  PublishApplyItems<shop::OnChestRewardsGotEvent>();
  EXPECT_FALSE(menu.arrowBattlepass->activeSelf());
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_TRUE(menu.arrowInventory->activeSelf());
  PublishApplyItems<items::CharacterButtonClickEvent>();
  EXPECT_FALSE(menu.arrowInventory->activeSelf());
  EXPECT_TRUE(ApplyItemsTutorial::IsPassed());
  EXPECT_EQ(NetworkPrefs::GetInt("ApplyItemsTutorial"), 1);
  // The button blocked by the first click must be freed at the end, or the player could not start
  // a run.
  EXPECT_TRUE(menu.PlayInteractable());
  menu.play->OnPlayButtonClicked();
  EXPECT_EQ(menu.runs, 1);
}

// The pending tour comes before a locked world's tip: the click starts the tour and blocks the button.
TEST(ApplyItemsTutorial, APendingTourComesBeforeTheLockedWorldsTip) {
  ApplyItemsMenu menu(true);
  ASSERT_TRUE(ApplyItemsTutorial::CanStart());
  // Sent before the click, so the click finds both reasons not to start a run and has to choose
  // between them.
  PublishApplyItems<ui::OnSelectWorldClickEvent>(std::pair{3, true});
  menu.play->OnPlayButtonClicked();
  EXPECT_TRUE(menu.arrowBattlepass->activeSelf());
  EXPECT_FALSE(menu.PlayInteractable());
  EXPECT_EQ(menu.play->tipText(), "");
  EXPECT_EQ(menu.runs, 0);
}

// The information panel's equip names its sound; the context menu's is silent.
TEST(ApplyItemsTutorial, OnlyAnEquipFromTheItemsInformationPassesItBeforePlay) {
  ApplyItemsMenu menu(true);
  // The two payloads differ just in the sound name, so that field alone decides whether the equip
  // counts.
  PublishApplyItems<items::OnItemEquipEvent>(items::OnItemEquipEventArgs{nullptr, "", true});
  EXPECT_FALSE(ApplyItemsTutorial::IsPassed());
  PublishApplyItems<items::OnItemEquipEvent>(items::OnItemEquipEventArgs{nullptr, "equipItem", true});
  EXPECT_TRUE(ApplyItemsTutorial::IsPassed());
  EXPECT_EQ(NetworkPrefs::GetInt("ApplyItemsTutorial"), 1);
  // Passing early also withdraws the tour, so the next click on play starts a run although the
  // reward is still waiting.
  EXPECT_FALSE(ApplyItemsTutorial::CanStart());
  menu.play->OnPlayButtonClicked();
  EXPECT_EQ(menu.runs, 1);
}

}  // namespace
