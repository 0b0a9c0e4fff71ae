#pragma once
#include <string>

namespace core {
class Item;
}

namespace modes {

// The hero set-up of an event run (heroic challenge, last stand).
struct EventRunHero {
  int heroLevel = 0;
  const core::Item* weaponItem = nullptr;
  int weaponItemLevel = 0;
  const core::Item* chestItem = nullptr;
  int chestItemLevel = 0;
};

// Lends the run one of the player's heroes drawn at random, at the set-up's level, and gives the
// run the set-up's item perks. Returns the lent hero's name; empty (logged) when no hero can be lent.
std::string LendEventRunHero(const EventRunHero& setup);

}  // namespace modes
