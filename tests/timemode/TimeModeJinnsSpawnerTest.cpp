/*
 * Runs the jinn spawner over small sets of points and checks how many jinns stand, their ids and
 * their spacing. Each case is repeated with a new spawner in the same world, so everything a draw
 * made is destroyed before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeJinnsSpawner.h"
#include "tests/support/TestWorld.h"

namespace {

using Point = modes::TimeModeJinnsSpawner::Point;

struct Case {
  std::string name;
  std::vector<engine::Vector3> points;
  int jinnsCount;
  std::size_t standing;
};

TEST(TimeModeJinns, JinnsStandFartherApartThanTheDistanceNumberedInTheOrderDrawn) {
  // The expected counts hold whichever point is drawn first. In the first case the widest gap is
  // 100, from (60, 0, 0) to (0, 0, 80), so a second jinn never fits. In the second, each point has
  // a partner more than 130 away.
  const std::vector<Case> cases = {
      {"all within 120 of each other", {{0, 0, 0}, {60, 0, 0}, {0, 0, 80}, {70, 0, 70}}, 2, 1},
      {"two far apart", {{-70, 0, 0}, {70, 0, 0}, {-60, 0, 10}}, 2, 2},
      {"more jinns asked than far points", {{-70, 0, 0}, {70, 0, 0}}, 3, 2},
      {"no points", {}, 2, 0},
  };
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  dungeon::LevelJinns::RegisterTemplate();
  auto& controller = engine::GameObject::Create("TimeMode").AddComponent<modes::TimeModeController>();
  for (const Case& c : cases) {
    for (int draw = 0; draw < 8; ++draw) {
      modes::TimeModeData data;
      data.jinnsCount = c.jinnsCount;
      data.jinnsDistance = 120;
      controller.SetTimeModeData(data);
      std::vector<Point> points;
      for (const engine::Vector3 at : c.points) points.push_back({at});
      engine::GameObject& go = engine::GameObject::Create("Jinns");
      auto& spawner = go.AddComponent<modes::TimeModeJinnsSpawner>();
      spawner.SetPoints(points);
      // The points and the mode's data must be set before this step, after which the jinns are
      // expected to stand.
      world.Step();
      const auto& jinns = spawner.jinns();
      ASSERT_EQ(jinns.size(), c.standing) << c.name;
      for (std::size_t i = 0; i < jinns.size(); ++i) {
        EXPECT_EQ(jinns[i]->GetID(), static_cast<int>(i)) << c.name;
        // Starting j below i compares each pair once.
        for (std::size_t j = 0; j < i; ++j) {
          EXPECT_GT(glm::distance(jinns[i]->transform().position(), jinns[j]->transform().position()), 120.0f) << c.name;
        }
      }
      for (const auto& jinn : jinns) engine::Destroy(jinn->gameObject());
      engine::Destroy(go);
      // A step lets the destruction finish before the next draw.
      world.Step();
    }
  }
}

}  // namespace
