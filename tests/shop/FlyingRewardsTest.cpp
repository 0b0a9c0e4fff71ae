/*
 * Checks how reward amounts are split into flying icons, what each landing reports and which
 * labels float up. The animator runs alone on a loaded store: a case starts an animation, collects
 * landings through a callback or events, and lets the world run until the air is clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/QuestEventCoinEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using Landing = std::pair<int, bool>;

// The animator alone on a loaded store; Settle runs until nothing of it is in the air.
struct FlyingRewards : ::testing::Test {
  FlyingRewards() {
    testing_support::LoadStore("a");
    animator = &testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
  }
  // The first 0.2 s let icons appear; without them the count could still be 0 and the wait would
  // end before the flight began. Returns false if icons are still flying 10 s later.
  bool Settle() {
    world.RunFor(0.2);
    return world.RunUntil([&] { return animator->flyingIcons() == 0; }, 10.0);
  }
  // The texts of the floating "+amount" labels under the animator.
  std::vector<std::string> RewardTexts() {
    std::vector<std::string> texts;
    const engine::Transform& root = animator->transform();
    for (int i = 0; i < root.childCount(); ++i) {
      engine::GameObject& child = root.GetChild(i).gameObject();
      // Icons may hang under the same parent, so labels are picked out by name.
      if (child.name() != "RewardText") continue;
      if (auto* text = child.GetComponent<engine::Text>()) texts.push_back(text->text());
    }
    return texts;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  offers::RewardsUIAnimationController* animator = nullptr;
};

TEST_F(FlyingRewards, TokenGrantsSplitTheirAmountAndMarkExactlyTheirLastIcon) {
  struct Case {
    int amount;
    std::vector<Landing> landings;
  };
  // Tokens fly in twos and the last icon takes what is left: 20 makes ten icons of 2, while 23
  // makes ten of 2 and a marked one of 3.
  const Case cases[] = {{20, {{2, false}, {2, false}, {2, false}, {2, false}, {2, false},
                              {2, false}, {2, false}, {2, false}, {2, false}, {2, true}}},
                        {23, {{2, false}, {2, false}, {2, false}, {2, false}, {2, false}, {2, false},
                              {2, false}, {2, false}, {2, false}, {2, false}, {3, true}}}};
  for (const Case& c : cases) {
    std::vector<Landing> landings;
    animator->PlayMainMenuTokensAnimation(c.amount, {}, {100, 100, 0}, {},
                                          [&](int value, bool isLast) { landings.emplace_back(value, isLast); });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(landings, c.landings) << c.amount;
  }
  // Battle-pass tokens carry no mark, and the count of tokens in the air covers every grant.
  std::vector<Landing> pass;
  animator->PlayMainMenuTokensAnimation(5, {}, {100, 100, 0});
  animator->PlayBattlePassTokensAnimation(4, {}, {100, 100, 0}, {}, [&](int v, bool last) { pass.emplace_back(v, last); });
  world.RunFor(0.3);
  // The pass grant has only 4 tokens, so a count above 4 must include the main menu grant as well.
  EXPECT_GT(animator->spawnedTokens(), 4);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(pass, (std::vector<Landing>(4, {1, false})));
  EXPECT_EQ(animator->spawnedTokens(), 0);
}

// No amount is passed: the 35 comes from the event data. The split is left open, but the landings
// must add up to 35 with exactly one marked last.
TEST_F(FlyingRewards, EventPointsFlyTheEventsNewPoints) {
  events::GameEventChallengeData data;
  data.eventType = events::GameEventType::last_stand;
  data.newPoints = 35;
  int total = 0, last = 0;
  animator->PlayHeroicPassPointsAnimation(data, {}, {50, 50, 0}, {}, [&](int value, bool isLast) {
    total += value;
    last += isLast ? 1 : 0;
  });
  EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"+35"}));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(total, 35);
  EXPECT_EQ(last, 1);
}

TEST_F(FlyingRewards, TenGoldTicketsPopOutAndFadeWhateverTheCount) {
  for (int tickets : {3, 50}) {
    animator->PlayGoldTicketsAnimation(tickets, {10, 10, 0});
    EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"+" + std::to_string(tickets)}));
    // Just past the spawn delay, when all ten icons are out and none has gone yet.
    world.RunFor(animator->spawnDelay() + 0.02);
    EXPECT_EQ(animator->flyingIcons(), 10) << tickets;
    ASSERT_TRUE(Settle());
    // The next pass expects exactly one label, so this one's must have disappeared first.
    world.RunFor(3.0);  // the text is gone too
  }
}

TEST_F(FlyingRewards, QuestEventCoinsShowNoRemainderAndTheLastLandingIsAnnouncedOnce) {
  std::vector<float> values;
  int lastLanded = 0;
  // A local struct can't use the test's local variables directly, so it is given pointers to them.
  struct Listener {
    std::vector<float>* values;
    int* lastLanded;
    void OnCoin(const float& value) { values->push_back(value); }
    void OnLast() { ++*lastLanded; }
  } listener{&values, &lastLanded};
  // Declared after the listener, so it is destroyed before the object its handlers point to.
  core::Subscriptions subs;
  subs.Add<events::OnQuestEventCoin2DFlyEndEvent>(&listener, &Listener::OnCoin);
  subs.Add<events::OnLastQuestEventCoin2DAnimationEndEvent>(&listener, &Listener::OnLast);
  animator->PlayQuestEventCoinsAnimation(25, {}, {80, 0, 0}, "QuestCoinBlue");
  EXPECT_TRUE(RewardTexts().empty());
  ASSERT_TRUE(Settle());
  // 25 flies as ten coins of 2; the remaining 5 are not added to the last coin, unlike with
  // tokens.
  EXPECT_EQ(values, std::vector<float>(10, 2.0f));
  EXPECT_EQ(lastLanded, 1);
}

}  // namespace
