#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "realtime/NetworkView.h"
#include "src/core/data/BossList.h"
#include "tests/support/RoomFixture.h"

namespace mobskills {
class BossHpBarController;
class BossSpawner;
}

namespace mobskills_tests {

// Two clients in one room (client 0 the master), each with a run HUD and its boss bar, the hero and
// boss templates, and arenas built as the level builds its end room.
class BossRoomFixture : public ::testing::Test {
 protected:
  BossRoomFixture();

  template <class F>
  auto In(int client, F&& f) {
    return room.world.In(client, std::forward<F>(f));
  }
  void Wait(double seconds) { room.RunUntil([] { return false; }, seconds); }

  // Bosses "BossA", "BossB", ...: the first `newbie` of them are newbie bosses. "GrukBoss" is there too.
  static core::BossList List(int count, int newbie = 0);
  // The arena of that number on one client, registered; nullptr when it is refused.
  mobskills::BossSpawner* Arena(int client, int number, const core::BossList& list, engine::Vector3 at = engine::Vector3(0),
                                bool isLastBoss = false);
  mobskills::BossSpawner* ArenaOn(int client, int number);
  mobskills::BossHpBarController& Bar(int client);
  // A hero of that client, alive on both, standing at the point.
  std::int32_t SpawnHero(int client, engine::Vector3 at);
  void MoveHero(int client, std::int32_t hero, engine::Vector3 to);
  const engine::Value* RoomKey(int client, const std::string& key);
  // The boss fight mobs that the master created for the arena, by view id.
  std::vector<std::int32_t> BossesOf(int client, int number);

  testing_support::RoomFixture room;
};

}  // namespace mobskills_tests
