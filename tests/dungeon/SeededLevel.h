#pragma once
#include <array>

#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/hud/FireButton.h"
#include "tests/support/NetFixture.h"

namespace dungeon_tests {

// Clients in one run room, each in the seeded level with the game's own heroes and a fire button.
class SeededLevel {
 public:
  explicit SeededLevel(int clients) : clients_(clients) {}
  // Registers the level and its scene on every client, gathers them and loads it.
  void Open();
  // Every client built the level and sees every hero.
  bool Ready();
  // The master's first fight room with mob packs, outside the end room.
  dungeon::RoomPlacer* FightRoom();
  hud::FireButton* button(int i) { return buttons_[static_cast<std::size_t>(i)]; }

  testing_support::NetFixture f;

 private:
  int clients_;
  std::array<hud::FireButton*, 3> buttons_{};
};

}  // namespace dungeon_tests
