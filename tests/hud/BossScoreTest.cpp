/*
 * Tests how the damage taken in a boss fight becomes a row of stars and a best score. The fixture
 * runs two clients whose panels hear the fight events; client 0, the master, turns the damage into
 * a grade. The grade and its boss id reach both panels, which light the stars after a delay and
 * raise the best in their own client's atlas. The tests pass time with Wait and add up the panel's
 * delay constants to land before or after a change. A client's objects are touched inside In,
 * which is given that client's number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/grid/Cell.h"
#include "realtime/NetworkView.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/StarsPerDamage.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/BossStatisticController.h"
#include "src/player/health/PlayerHealth.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"

namespace {

using hud::BossStatisticController;

// A threshold counts when the damage is at or below it: 150 is within 300 and 150, which makes two
// stars, while 0 damage also meets the last threshold, 0. An empty list gives none.
TEST(BossScoreStars, EachThresholdTheDamageStaysWithinIsAStar) {
  struct Case {
    std::vector<int> thresholds;
    int damage;
    int stars;
  };
  const std::vector<Case> cases = {
      {{300, 150, 50, 0}, 0, 4},   {{300, 150, 50, 0}, 30, 3}, {{300, 150, 50, 0}, 100, 2},
      {{300, 150, 50, 0}, 150, 2}, {{300, 150, 50, 0}, 200, 1}, {{300, 150, 50, 0}, 300, 1},
      {{300, 150, 50, 0}, 500, 0}, {{0}, 0, 1},                 {{0}, 1, 0},
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BossStatisticController::GetStarsCount(c.thresholds, c.damage), c.stars)
        << c.thresholds.size() << " thresholds, damage " << c.damage;
  }
}

// Two clients of one run (client 0 the master), each with the score panel, the room registry
// knowing the end room, the atlas and one hero of each player.
class BossScore : public player_tests::CombatFixture {
 protected:
  static constexpr const char* kBoss = "SnapjawBoss";
  // Until every star that will light has lit, and a little more.
  static constexpr double kStarsLit = BossStatisticController::kAppearDelay + BossStatisticController::kStarsDelay +
                                      3 * BossStatisticController::kStarInterval + 0.1;

  // The rooms controller has to exist before the end room is published, as it learns the room from
  // that event. Only client 0's panel is given the boss card; client 1 can raise its best all the
  // same, because the grade carries the boss id.
  BossScore() {
    thresholds.damage = {300, 150, 50, 0};
    for (int i = 0; i < 2; ++i) {
      In(i, [&, i] {
        testing_support::LoadStore("account" + std::to_string(i));
        atlas[i] = &engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
        engine::GameObject::Create("Rooms").AddComponent<dungeon::RoomsController>();
        dungeon::RoomChangedEventArgs end{endRoom};
        core::GlobalEventManager::Get().GetEvent<dungeon::EndRoomChangedEvent>().Publish(&end);
        panel[i] = &testing_support::InstantiatePanel<BossStatisticController>("BossStatisticPanel");
        panel[i]->set_starPerDamage(thresholds);
      });
    }
    heroes[0] = SpawnHero(0, 1000);
    heroes[1] = SpawnHero(1, 1000);
    In(0, [&] { panel[0]->SetBossCard(atlas[0]->GetBossCard(kBoss)); });
  }

  // The owner's hit on its hero, counted by every client.
  void Hit(int client, int value) {
    // Damage is called on the client that owns the hero; the wait leaves time for the hit to reach
    // the other one.
    In(client, [&] { On<player::PlayerHealth>(client, heroes[client])->Damage(value, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
    Wait(0.2);
  }
  // Every client hears a fight in that room start or end; the master alone acts on it.
  template <class E>
  void Fight(const engine::grid::Cell& room) {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        dungeon::FightStatusEventArgs args{room};
        core::GlobalEventManager::Get().GetEvent<E>().Publish(&args);
      });
    }
  }
  int BestScore(int client) {
    return In(client, [&] { return atlas[client]->GetBossCardBestScore(*atlas[client]->GetBossCard(kBoss)); });
  }

  // The two rooms are given nothing but their ids, so the id is what tells the end room from
  // another.
  engine::grid::Cell endRoom{7};
  engine::grid::Cell otherRoom{3};
  core::StarsPerDamage thresholds;
  heroes::AtlasController* atlas[2] = {};
  BossStatisticController* panel[2] = {};
  std::int32_t heroes[2] = {};
};

TEST_F(BossScore, TheMasterGradesTheEndRoomFightAndBothClientsLightTheSameStarsOnce) {
  // Counted in, these 400 would exceed the highest threshold, 300, and leave no star at all.
  Hit(0, 400);  // before the fight: not graded
  Fight<dungeon::FightStartEvent>(endRoom);
  Hit(0, 60);
  Hit(1, 40);
  Fight<dungeon::FightEndEvent>(otherRoom);
  Wait(kStarsLit);
  EXPECT_FALSE(panel[0]->isShown()) << "another room's fight sends nothing";

  Fight<dungeon::FightEndEvent>(endRoom);
  // The panel is checked 0.3 s before it is due and again 0.2 s after, so one that comes too early
  // fails as well as one that stays away.
  Wait(BossStatisticController::kAppearDelay - 0.3);
  EXPECT_FALSE(panel[1]->isShown());
  Wait(0.5);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(panel[i]->isShown()) << "client " << i;
  Wait(kStarsLit - BossStatisticController::kAppearDelay);
  for (int i = 0; i < 2; ++i) {
    // 60 and 40 make 100, which is within 300 and 150 but above 50 and 0: two stars.
    EXPECT_EQ(panel[i]->litStars(), 2) << "100 taken in the fight, client " << i;
    EXPECT_EQ(BestScore(i), 2) << "the grade raises the boss's best, client " << i;
  }
  Wait(BossStatisticController::kDisappearDelay + BossStatisticController::kHideDelay);
  EXPECT_FALSE(panel[1]->isShown());

  // A second end-room fight in the same scene is not graded again.
  Fight<dungeon::FightStartEvent>(endRoom);
  Fight<dungeon::FightEndEvent>(endRoom);
  Wait(kStarsLit);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(panel[i]->isShown()) << "client " << i;
}

TEST_F(BossScore, AGradeSentByAnotherThanTheMasterChangesNothing) {
  // Others leaves the sender out, so client 0 is the receiver whose state is read below. The
  // message asks for 3 stars for boss 0, and neither the row nor the best may take them.
  In(1, [&] {
    panel[1]->GetComponent<realtime::NetworkView>()->RPC<&BossStatisticController::ShowScoreRPC>(realtime::RpcTarget::Others,
                                                                                                  3, 0);
  });
  Wait(kStarsLit);
  EXPECT_FALSE(panel[0]->isShown());
  EXPECT_EQ(panel[0]->litStars(), 0);
  EXPECT_EQ(In(0, [&] { return atlas[0]->GetBossCardBestScore(0); }), 0);
}

TEST_F(BossScore, ALowerGradeKeepsTheBestAndAnUnknownBossOrAShortStarRowIsHandled) {
  struct Case {
    const char* what;
    std::int32_t stars;
    std::int32_t bossId;
    int lit;
  };
  const std::int32_t id = In(0, [&] { return atlas[0]->GetBossId(*atlas[0]->GetBossCard(kBoss)); });
  // The best starts at 3 so that a grade of 1 has something to lower. The grade of 4 lights the 3
  // stars the row holds and leaves the best at 3 too.
  In(0, [&] { atlas[0]->SetBossCardBestScore(id, 3); });
  for (const Case& c : {Case{"a lower grade", 1, id, 1}, Case{"a card the atlas lacks", 3, -1, 3},
                        Case{"more stars than the row holds", 4, id, 3}}) {
    // Called directly on the panel rather than sent, so the grade stays on client 0.
    In(0, [&] { panel[0]->ShowScoreRPC(c.stars, c.bossId); });
    Wait(kStarsLit + 0.3);
    EXPECT_EQ(panel[0]->litStars(), c.lit) << c.what;
    EXPECT_EQ(BestScore(0), 3) << c.what;
    // Lets the panel go away before the next case shows it again.
    Wait(BossStatisticController::kDisappearDelay + BossStatisticController::kHideDelay);
  }
}

// The tournament's boss fights are graded each time, wherever they are fought.
TEST_F(BossScore, EachTournamentBossFightIsGradedOnItsOwnDamage) {
  // 20 is within 300, 150 and 50, hence 3 stars; 200 is within 300 only, hence 1.
  for (const auto [taken, stars] : {std::pair{20, 3}, std::pair{200, 1}}) {
    // No event names a room here: the mode's start and end are called straight on both panels. The
    // second pass is graded too, unlike a second end-room fight.
    for (int i = 0; i < 2; ++i) In(i, [&] { panel[i]->OnBossFightModeStart(); });
    Hit(1, taken);
    for (int i = 0; i < 2; ++i) In(i, [&] { panel[i]->OnBossFightModeEnd(); });
    Wait(kStarsLit);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(panel[i]->litStars(), stars) << taken << " taken, client " << i;
    Wait(BossStatisticController::kDisappearDelay + BossStatisticController::kHideDelay);
  }
}

}  // namespace
