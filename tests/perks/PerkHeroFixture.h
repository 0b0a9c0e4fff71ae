#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "tests/support/RoomFixture.h"

namespace perks_tests {

// Two clients over a 50 ms link with the run scene's HUD, the game's hero template and the shipped
// hero catalogue; client 0 owns the hero, client 1 holds its copy.
class PerkHeroFixture : public ::testing::Test {
 protected:
  PerkHeroFixture();
  ~PerkHeroFixture() override;

  // Creates the hero of that catalogue name on client 0, alive on both; training gives the owner
  // every perk. An unknown model name keeps the hero's built-in model.
  void CreateHero(const std::string& heroName, bool training, const std::string& modelName = "model");
  // A plain mob made by the master at the point, registered on both clients; its view id. The
  // "PerkTestMobBody" kind has a collider on the mobs' layer and a RecordingMobHealth.
  std::int32_t SpawnMob(engine::Vector3 position, const std::string& templateName = "PerkTestMob");
  int MobHealthOn(int client, std::int32_t mobId);
  engine::GameObject& Hero(int client) { return room.client(client).FindView(heroId)->gameObject(); }
  template <class T>
  T* On(int client) {
    return Hero(client).GetComponent<T>();
  }
  template <class F>
  auto In(int client, F&& f) {
    return room.world.In(client, std::forward<F>(f));
  }
  void Wait(double seconds) { room.world.RunFor(seconds); }

  testing_support::RoomFixture room;
  std::int32_t heroId = 0;
};

}  // namespace perks_tests
