#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "realtime/NetworkView.h"
#include "tests/support/RoomFixture.h"

namespace hud {
class FireButton;
}

namespace player_tests {

// Two clients over a link of 100 ms each way losing a tenth of unreliable traffic, with the game's
// hero and projectile templates; client 0 owns the hero of that name term facing +z from the origin, whose main
// slot holds its projectile skill on both clients once this is made.
class SkillFixture : public ::testing::Test {
 protected:
  // clients beyond two stay out of the room until a test lets them join.
  explicit SkillFixture(const char* heroName = "tkAngel", int clients = 2);

  engine::GameObject& Hero(int client) { return room.client(client).FindView(heroId)->gameObject(); }
  template <class T>
  T& On(int client) {
    return *Hero(client).GetComponent<T>();
  }
  template <class T>
  T* OnView(int client, std::int32_t viewId) {
    realtime::NetworkView* view = room.client(client).FindView(viewId);
    return view ? view->GetComponent<T>() : nullptr;
  }
  void Wait(double seconds) { room.world.RunFor(seconds); }
  template <class F>
  auto In(int client, F&& f) {
    return room.world.In(client, std::forward<F>(f));
  }
  // A mob of the master with 500 hit points and 50 armour (none when bare), on both clients once
  // this returns.
  std::int32_t SpawnMob(engine::Vector3 position, bool bare = false);
  int MobHp(int client, std::int32_t mob);
  // Puts the book's spell of that skill into its kind's slot on both clients; the slot index.
  std::int32_t Slot(const std::string& skill);
  void Press();
  void Release();
  // The projectiles in flight on that client, by id.
  std::vector<std::int32_t> FlyingIds(int client);

  testing_support::RoomFixture room;
  std::int32_t heroId = 0;
  hud::FireButton* button = nullptr;
};

}  // namespace player_tests
