/*
 * Drives the event pass screen and its buy window through global events and button presses, then
 * checks the texts, flags and event data that result. The fixture puts both panels into a
 * simulated world, and MakeEvent supplies event data whose points, claims and pass state a test
 * may adjust before Open publishes it as a menu choice. Claims and purchases change that same
 * shared event object, so the tests read outcomes from it as well as from the panel. The helpers
 * run the world briefly after a choice or a press, so that delayed reactions have happened before
 * the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/HeroicPassBuyPanel.h"
#include "src/eventmodes/WinStreakUI.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventPanel.h"
#include "src/events/GameEventRewardsSlot.h"
#include "src/events/GameEventType.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/social/GroupController.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ShopFixture.h"

namespace {

using events::GameEventChallengeData;
using events::GameEventRewardsSlot;

// Listens to the panel's events on behalf of a test, which binds these methods through
// core::Subscriptions and then reads what arrived. Tests declare it before the subscriptions, so
// it is destroyed after them and its address stays valid while they exist.
struct Claims {
  std::vector<int> free;
  std::vector<heroes::HeroSkinInfoRequest> skins;
  // Keeps just the index, so a sequence of claims compares with a plain vector such as {0}.
  void Free(const events::HeroicPassRewardGet& claim) { free.push_back(claim.index); }
  void Skin(const heroes::HeroSkinInfoRequest& request) { skins.push_back(request); }
  int leaveAsked = 0;
  void LeaveAsked() { ++leaveAsked; }
};

// The cost is that of one tier alone, not a running total: with costs of 100, 200 and 300, 500
// points cover the first two and leave 200 towards the third. A test passes 0 crystals where it
// puts an item, a gold item or a skin on that track instead.
progression::BPRewardContent Tier(int cost, int freeCrystals, int paidCrystals) {
  progression::BPRewardContent tier;
  tier.tokensCost = cost;
  tier.freeReward.crystals = freeCrystals;
  tier.battlepassReward.crystals = paidCrystals;
  return tier;
}

// The menu's pass screen and its buy pop-up over a loaded store with the stand-in store; the
// event's pass was offered already unless a test says otherwise.
class EventPass : public testing_support::ShopFixture {
 protected:
  // Builds the default event but does not open it, so a test can still change its points or claims
  // before the panel reads them.
  EventPass() {
    // As in the game: the manager exists before the menu's screens and hears a choice first.
    events::GameEventsManager::Get();
    // Over a landscape menu canvas, whose line shows its first slots whole so they take taps.
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    // Repeats the size given to the screen, since the scrolling test computes the line's limits
    // from Screen::width().
    static_cast<engine::RectTransform&>(canvas.transform()).set_sizeDelta({1280, 720});
    panel = &testing_support::InstantiatePanel<events::GameEventPanel>("GameEventPanel", &canvas.transform());
    buyPanel = &testing_support::InstantiatePanel<eventmodes::HeroicPassBuyPanel>("HeroicPassBuyPanel");
    // 500 points cover tiers 0 and 1 with 200 to spare and leave tier 2 short by 100. The expected
    // texts in several tests follow from these figures.
    event = MakeEvent(12, 500, {Tier(100, 10, 500), Tier(200, 20, 30), Tier(300, 30, 40)});
  }
  // The end date lies three days ahead, so the event counts as running. Passing offered as false
  // skips SetHeroicPassShowed, and the first Open then brings up the buy window by itself.
  std::shared_ptr<GameEventChallengeData> MakeEvent(int number, int points,
                                                    std::vector<progression::BPRewardContent> tiers,
                                                    bool offered = true) {
    auto made = std::make_shared<GameEventChallengeData>();
    made->eventType = events::GameEventType::heroic_challenge;
    made->eventName = "tkHeroicChallenge";
    made->eventNumber = number;
    made->points = points;
    made->rewards = std::move(tiers);
    made->coinSprite = "HeroicChallengeCoin";
    made->endDate = core::TimeManager::GetUtcNow().AddDays(3);
    if (offered) made->SetHeroicPassShowed();
    return made;
  }
  // Publishes the menu's selection event instead of calling the panel, so the manager and the
  // panel both take part as they do in play.
  void Open(const std::shared_ptr<GameEventChallengeData>& e) {
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(e);
    world.RunFor(0.05);
  }
  GameEventRewardsSlot& Slot(std::size_t i) { return *panel->rewardsSlots().at(i); }
  // The path must name an existing child that carries a Text, because both lookups are
  // dereferenced directly.
  std::string Text(const std::string& path) {
    return panel->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
  }
  float Fill() { return panel->transform().Find("Frame/progress/bar/fill")->gameObject().GetComponent<engine::Image>()->fillAmount(); }
  // A reference that is not set counts as off. EXPECT_TRUE therefore proves that the object exists
  // and is active, while EXPECT_FALSE also holds for one that is absent.
  static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  float GlowX() { return panel->glowLine().anchoredPosition().x; }
  // Takes the root as a parameter so that it serves the event panel, the buy window and a single
  // slot. The wait outlasts kButtonPress by 0.05, so the button's action has run by the time this
  // returns.
  void Press(engine::Transform& root, const std::string& path) {
    root.Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.05);
  }

  // Plain pointers to objects instantiated in the constructor; the fixture does not delete them.
  events::GameEventPanel* panel = nullptr;
  eventmodes::HeroicPassBuyPanel* buyPanel = nullptr;
  std::shared_ptr<GameEventChallengeData> event;
};

// With freeRewardNumber at 0, tier 0's cost of 100 is already spent, so 400 of the 500 points
// remain for tier 1, which needs 200. Tier 1 is therefore claimable, and the arrow moves past it
// to tier 2, the first one not covered.
TEST_F(EventPass, ATierPaidForButUnclaimedIsClaimableAndTheArrowWaitsAtTheNext) {
  event->freeRewardNumber = 0;
  Open(event);
  ASSERT_TRUE(panel->isShown());
  ASSERT_EQ(panel->rewardsSlots().size(), 3u);
  EXPECT_TRUE(On(Slot(0).freeChecker));
  EXPECT_TRUE(On(Slot(0).goldBg));
  EXPECT_FALSE(Slot(0).canGetFreeReward);
  EXPECT_TRUE(Slot(1).canGetFreeReward);
  EXPECT_FALSE(On(Slot(1).arrow));
  EXPECT_TRUE(On(Slot(2).arrow));
  EXPECT_FALSE(Slot(2).canGetFreeReward);
  // The glow line reaches to the arrow's slot: an offset of 25 plus two slot widths for slot 2.
  EXPECT_FLOAT_EQ(GlowX(), 25 + 2 * panel->slotWidth());
  EXPECT_EQ(Text("Frame/progress/progressPointsText"), "200");
  EXPECT_EQ(Text("Frame/progress/bar/progressText"), "400/200");
  // The bar stops at full although 400 is twice what the tier needs; the text keeps the real
  // figure.
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Text("Frame/header/eventName"), engine::Localization::Translate("tkHeroicChallenge"));
  EXPECT_EQ(Text("Frame/pass/activateText"), engine::Localization::Translate("tkActivateHeroicPass"));
  // Tiers are numbered from 1 on screen, while slot indexes and freeRewardNumber count from 0.
  EXPECT_EQ(Slot(0).rewardNumberText->text(), "1");
  EXPECT_EQ(Slot(0).freeValue->text(), "x10");

  // The claim goes through the manager, which moves the pass on; a second tap claims nothing more.
  Slot(1).OnFreeRewardClick();
  Slot(1).OnFreeRewardClick();
  world.RunFor(0.1);
  EXPECT_EQ(event->freeRewardNumber, 1);
  EXPECT_TRUE(On(Slot(1).freeChecker));
  // Claiming tier 1 takes its 200 off the 400, and the remaining 200 are measured against tier 2's
  // cost of 300.
  EXPECT_EQ(Text("Frame/progress/bar/progressText"), "200/300");

  // The last tier claimed: nothing is left to work towards.
  event->points = 600;
  // Points written straight into the data raise no event, so the panel has to be told to read them
  // again. 600 is the exact sum of the three costs, which makes tier 2 claimable with nothing to
  // spare.
  panel->UpdateProgress();
  ASSERT_TRUE(Slot(2).canGetFreeReward);
  Slot(2).OnFreeRewardClick();
  world.RunFor(0.1);
  EXPECT_EQ(event->freeRewardNumber, 2);
  EXPECT_EQ(Text("Frame/progress/progressPointsText"), "max");
  EXPECT_EQ(Text("Frame/progress/bar/progressText"), "max");
  EXPECT_FALSE(panel->glowLine().gameObject().activeSelf());
}

// Points alone do not open the paid track: 500 of them cover two tiers, yet no paid reward can be
// taken before the purchase.
TEST_F(EventPass, PaidRewardsStayLockedUntilThePassIsBoughtInTheStoreThenGoInOrder) {
  Open(event);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(On(Slot(i).locker)) << i;
    EXPECT_FALSE(Slot(i).CangetAdditionalReward()) << i;
  }
  EXPECT_EQ(Slot(0).additionalValue->text(), "x500");

  core::GlobalEventManager::Get().GetEvent<events::OnHeroicPassBuyButtonClickEvent>().Publish();
  ASSERT_TRUE(buyPanel->isShown());
  world.RunFor(1.0);
  auto& buyRoot = buyPanel->transform();
  EXPECT_EQ(buyRoot.Find("content/Frame/buyButton/price")->gameObject().GetComponent<engine::Text>()->text(), "4.99 $");
  Press(buyRoot, "content/Frame/buyButton");
  world.RunFor(1.0);
  EXPECT_TRUE(event->isHeroicPassActive);
  // The purchase adds 800 points to the 500 the event had, more than the 600 that all three tiers
  // cost together.
  EXPECT_EQ(event->points, 1300);
  EXPECT_FALSE(buyPanel->isShown());
  EXPECT_FALSE(panel->transform().Find("Frame/HeroicPassShop")->gameObject().activeSelf());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(On(Slot(i).locker)) << i;
  EXPECT_TRUE(Slot(0).CangetAdditionalReward());
  // The points cover tier 1 as well, but it has to wait until tier 0's paid reward is claimed.
  EXPECT_FALSE(Slot(1).CangetAdditionalReward());

  // Any paid view's button claims the next paid tier, whichever was pressed.
  Slot(2).OnAdditionalRewardClick();
  world.RunFor(0.5);
  EXPECT_EQ(event->heroicPassRewardNumber, 0);
  EXPECT_TRUE(On(Slot(0).additionalChecker));

  // Selecting an event whose pass is bought keeps the block hidden; one without shows it again.
  auto other = MakeEvent(13, 0, {Tier(100, 10, 20)});
  Open(other);
  EXPECT_TRUE(panel->transform().Find("Frame/HeroicPassShop")->gameObject().activeSelf());
  Open(event);
  EXPECT_FALSE(panel->transform().Find("Frame/HeroicPassShop")->gameObject().activeSelf());
}

// In a group the exit button publishes a request and leaves the screen open. Alone it closes the
// screen without a request, so the count stays at 1 after the second press.
TEST_F(EventPass, ExitInAPartyAsksToLeaveItAndAloneClosesTheScreen) {
  Claims claims;
  core::Subscriptions subs;
  subs.Add<events::OnTryCloseGameEventWindowInGroupEvent>(&claims, &Claims::LeaveAsked);
  Open(event);
  social::GroupController::SetGroup(true, {"me", "friend"});
  Press(panel->transform(), "Frame/exitButton");
  EXPECT_EQ(claims.leaveAsked, 1);
  EXPECT_TRUE(panel->isShown());
  social::GroupController::SetGroup(false, {});
  Press(panel->transform(), "Frame/exitButton");
  EXPECT_EQ(claims.leaveAsked, 1);
  EXPECT_FALSE(panel->isShown());
}

TEST_F(EventPass, AnEndedEventDoesNotOpenAndTheScreenKeepsWhatItShowed) {
  Open(event);
  auto ended = MakeEvent(14, 0, {Tier(100, 10, 20)});
  ended->endDate = core::TimeManager::GetUtcNow().AddSeconds(-1);
  Open(ended);
  // Compares pointers, so it proves that the panel still holds the very same event object. The
  // ended event would have left one slot instead of three.
  EXPECT_EQ(panel->eventData(), event);
  EXPECT_EQ(panel->rewardsSlots().size(), 3u);
}

// The second Open of the same event must not bring the window back, which shows that the first one
// recorded the offer.
TEST_F(EventPass, TheFirstOpeningOfAnEventOnTheDeviceOffersThePassOnce) {
  auto fresh = MakeEvent(15, 0, {Tier(100, 10, 20)}, false);
  ASSERT_FALSE(fresh->IsHeroicPassShowed());
  Open(fresh);
  EXPECT_TRUE(buyPanel->isShown());
  buyPanel->Hide();
  world.RunFor(1.0);
  Open(fresh);
  EXPECT_FALSE(buyPanel->isShown());
}

// newPoints is the share of points that the bar does not show yet. As the icons land it falls from
// 300 to 0, and the text climbs from 100/200 to 400/200.
TEST_F(EventPass, ThePointsOfTheLastRunFillTheBarAsTheyLand) {
  testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
  event->newPoints = 300;
  event->freeRewardNumber = 0;
  Open(event);
  // 200 shown: tier 0 (100) claimed, 100 towards tier 1's 200.
  EXPECT_EQ(Text("Frame/progress/bar/progressText"), "100/200");
  EXPECT_TRUE(On(Slot(1).arrow));
  std::vector<int> landed;
  ASSERT_TRUE(world.RunUntil(
      [&] {
        // Adds a value just when it differs from the last one, so the list starts at or near 300,
        // passes through the steps between and ends at 0. Three entries are the least that prove a
        // stop part-way.
        if (landed.empty() || landed.back() != event->newPoints) landed.push_back(event->newPoints);
        return event->newPoints == 0;
      },
      20.0));
  // Between the first and the last icon the bar stood part-way.
  ASSERT_GE(landed.size(), 3u);
  EXPECT_LT(landed[1], 300);
  EXPECT_GT(landed[1], 0);
  EXPECT_EQ(Text("Frame/progress/bar/progressText"), "400/200");
  EXPECT_TRUE(Slot(1).canGetFreeReward);
}

// MoveToReward centres the wanted tier where it can, but holds the line between 0 at its start and
// the point where the last slot meets the screen's right edge.
TEST_F(EventPass, ScrollingStartsTheLineForTheFirstTiersAndStopsAtItsEnd) {
  std::vector<progression::BPRewardContent> tiers;
  for (int i = 0; i < 12; ++i) tiers.push_back(Tier(100, 10, 20));
  auto longEvent = MakeEvent(16, 0, tiers);
  Open(longEvent);
  const float w = panel->slotWidth();
  const float screen = static_cast<float>(engine::Screen::width());
  struct Case {
    int tier;
    float x;
  };
  // The furthest the line may move left: twelve slots less one screen width. With slots 200 wide
  // and a screen of 1280 that would be -(2400 - 1280) = -1120.
  const float end = -(w * 12 - screen);
  // Brings the middle of tier 5 to the middle of the screen, clamped between end and 0. With slots
  // 200 wide that would be -1000 - 100 - 25 + 640 = -485.
  const float middle = std::max(std::min(-5 * w - 0.5f * w - 25 + 0.5f * screen, 0.0f), end);
  // The order jumps between the ends and the middle, so a call that left the line where it was
  // would show.
  for (const Case& c : {Case{11, end}, Case{1, 0}, Case{5, middle}, Case{0, 0}}) {
    panel->MoveToReward(c.tier);
    world.RunFor(0.5);
    EXPECT_NEAR(panel->content().anchoredPosition().x, c.x, 0.5) << c.tier;
  }
}

// Tier 0 pairs a random item with a gold item, and tier 1 pairs 10 crystals with two random items.
// A reward must count as present even where its crystals are 0.
TEST_F(EventPass, GoldItemAndRandomItemTiersGetViewsOnBothTracks) {
  progression::BPRewardContent randomFree = Tier(100, 0, 0);
  randomFree.freeReward.items.itemsCount = 1;
  randomFree.freeReward.items.icon = "RandomItem";
  // Drawn from the game's catalogue when granted.
  randomFree.freeReward.items.itemType = core::ItemsMap::Get().Item(0).itemType;
  randomFree.freeReward.items.itemQuality = core::ItemsMap::Get().Item(0).itemQuality;
  randomFree.battlepassReward.isGoldItem = true;
  progression::BPRewardContent randomPaid = Tier(100, 10, 0);
  randomPaid.battlepassReward.items.itemsCount = 2;
  randomPaid.battlepassReward.items.icon = "RandomItem";
  auto items = MakeEvent(17, 500, {randomFree, randomPaid});
  // Set before Open, so the slots are built unlocked. With 500 points against two costs of 100,
  // tier 0 can then be claimed on both tracks at once.
  items->isHeroicPassActive = true;
  Claims claims;
  core::Subscriptions subs;
  subs.Add<events::OnHeroicPassFreeRewardGetEvent>(&claims, &Claims::Free);
  Open(items);
  EXPECT_TRUE(Slot(0).hasFreeReward());
  EXPECT_TRUE(Slot(0).hasAdditionalReward());
  EXPECT_TRUE(Slot(1).hasAdditionalReward());
  EXPECT_EQ(Slot(1).additionalValue->text(), "x2");
  EXPECT_TRUE(Slot(0).canGetFreeReward);
  EXPECT_TRUE(Slot(0).CangetAdditionalReward());
  Slot(0).OnFreeRewardClick();
  EXPECT_EQ(claims.free, std::vector<int>{0});
  // Granted, so the track goes on past it.
  EXPECT_EQ(items->freeRewardNumber, 0);
  EXPECT_TRUE(Slot(1).canGetFreeReward);
}

// The event has 0 points, so the skin is far from being earned; its name, icon and info button
// must be there all the same.
TEST_F(EventPass, ASkinTierShowsTheSkinAndItsInfoOpensTheSkinWindowForThatTier) {
  progression::BPRewardContent skinTier = Tier(100, 10, 0);
  skinTier.battlepassReward.heroConfig = &Hero(1);
  skinTier.battlepassReward.skinName = "tkNinjaShadowSkin";
  auto skins = MakeEvent(19, 0, {Tier(100, 10, 20), skinTier});
  skins->isHeroicPassActive = true;
  Claims claims;
  core::Subscriptions subs;
  subs.Add<heroes::OnHeroSkinInfoClickEvent>(&claims, &Claims::Skin);
  Open(skins);
  GameEventRewardsSlot& slot = Slot(1);
  EXPECT_EQ(slot.additionalName->text(), engine::Localization::Translate("tkNinjaShadowSkin"));
  EXPECT_EQ(slot.additionalImage->sprite(), Hero(1).GetSkinConfig("tkNinjaShadowSkin")->battlePassSlotIcon);
  // Bought before the line was made: no lock.
  EXPECT_FALSE(On(slot.locker));
  ASSERT_TRUE(On(slot.infoButton));
  Press(slot.transform(), "paid/infoButton");
  ASSERT_EQ(claims.skins.size(), 1u);
  // Compares addresses: the request has to point to the same hero config that the tier was given.
  EXPECT_EQ(claims.skins[0].hero, &Hero(1));
  EXPECT_EQ(claims.skins[0].skinName, "tkNinjaShadowSkin");
  EXPECT_EQ(claims.skins[0].tier, 1);
  EXPECT_EQ(claims.skins[0].windowName, "heroicPassHeroSkinPanel");
}

// The buy window takes its wording from the manager's current event, so the test sets that
// directly without opening the event panel. The window is not hidden between the two cases, so the
// second publish must also replace texts already set.
TEST_F(EventPass, TheBuyWindowNamesThePassOfTheEventsKind) {
  struct Case {
    events::GameEventType type;
    const char* title;
    const char* rewards;
    const char* name;
  };
  for (const Case& c : {Case{events::GameEventType::heroic_challenge, "tkBuyHeroicPass", "tkUnlockHeroicAwards!", "tkHeroicPass"},
                        Case{events::GameEventType::last_stand, "tkBuySurvivalPass", "tkUnlockSurvivalRewards", "tkSurvivalPass"}}) {
    auto shown = MakeEvent(18, 0, {Tier(100, 10, 20)});
    shown->eventType = c.type;
    shown->coinSprite = c.type == events::GameEventType::last_stand ? "LastStandCoin" : "HeroicChallengeCoin";
    events::GameEventsManager::Get().SetCurrentEvent(shown);
    core::GlobalEventManager::Get().GetEvent<events::OnHeroicPassBuyButtonClickEvent>().Publish();
    auto text = [&](const char* path) {
      return buyPanel->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("content/Frame/title"), engine::Localization::Translate(c.title));
    EXPECT_EQ(text("content/Frame/titleShadow"), engine::Localization::Translate(c.title));
    EXPECT_EQ(text("content/Frame/rewardsText"), engine::Localization::Translate(c.rewards));
    EXPECT_EQ(text("content/Frame/passImage/passName"), engine::Localization::Translate(c.name));
    EXPECT_EQ(buyPanel->transform().Find("content/Frame/coinImage")->gameObject().GetComponent<engine::Image>()->sprite(),
              shown->coinSprite);
  }
}

}  // namespace

namespace {

// The streak's block shows the event's coin, its bonus and its wins for a win-streak event only,
// also once every tier is claimed.
TEST_F(EventPass, AWinStreakEventShowsItsBonusAndWinsOthersHideTheBlock) {
  // Returns the transform and not a component, so a caller can check the object's active flag or
  // read a Text or Image on it.
  const auto block = [&](const std::string& path) { return panel->transform().Find("Frame/header/WinStreakUI/" + path); };
  ASSERT_NE(panel->winStreakUI(), nullptr);
  Open(event);
  EXPECT_FALSE(block("bonusValuePanel")->gameObject().activeSelf());
  EXPECT_FALSE(block("bonusCountPanel")->gameObject().activeSelf());

  struct Case {
    int wins;
    int claimed;  // the last claimed free tier
    const char* bonus;
  };
  // A win count listed in winStreakCoefs shows its coefficient as a percentage: 3 wins give 1.5,
  // so +150%. With 0 wins the bonus is +0%, and 9 wins, beyond the table, use its last entry of
  // 2.0, so +200%. A claimed value of 2 means that the last of the three tiers is taken.
  for (const Case& c : {Case{1, -1, "+50%"}, Case{2, -1, "+100%"}, Case{3, 2, "+150%"}, Case{0, -1, "+0%"}, Case{9, 2, "+200%"}}) {
    SCOPED_TRACE(c.wins);
    // Adding the wins gives each case an event number of its own, between 15 and 24.
    auto streak = MakeEvent(15 + c.wins, 50, {Tier(100, 10, 500), Tier(200, 20, 30), Tier(300, 30, 40)});
    streak->eventType = events::GameEventType::last_stand_win_streak;
    streak->isWinStreak = true;
    streak->winStreakCoefs = {{1, 0.5f}, {2, 1.0f}, {3, 1.5f}, {4, 2.0f}};
    streak->winStreakCount = c.wins;
    streak->freeRewardNumber = c.claimed;
    streak->coinSprite = "LastStandCoin";
    Open(streak);
    EXPECT_TRUE(block("bonusValuePanel")->gameObject().activeSelf());
    EXPECT_TRUE(block("bonusCountPanel")->gameObject().activeSelf());
    EXPECT_EQ(block("bonusValuePanel/value")->gameObject().GetComponent<engine::Text>()->text(), c.bonus);
    EXPECT_EQ(block("bonusCountPanel/count")->gameObject().GetComponent<engine::Text>()->text(), std::to_string(c.wins));
    EXPECT_EQ(block("bonusValuePanel/coin")->gameObject().GetComponent<engine::Image>()->sprite(), "LastStandCoin");
  }
  // Returning to the first event proves that the block is hidden again after it has been shown,
  // not merely hidden from the start.
  Open(event);
  EXPECT_FALSE(block("bonusValuePanel")->gameObject().activeSelf()) << "the heroic challenge again";
}

}  // namespace
