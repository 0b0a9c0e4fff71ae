#pragma once
#include <cstdint>
#include <vector>

namespace player {
class MobHealth;
}

namespace perks {

// Mob lists of perk remote calls travel as 16-bit network view ids.
class PerkMobIds {
 public:
  // The mobs' view ids into out (cleared first); an id that does not fit 16 bits is logged and
  // left out rather than sent wrapped.
  static void Pack(const std::vector<player::MobHealth*>& mobs, std::vector<std::int32_t>& out);
  // The mob of that view id on this client; none for an id gone from here.
  static player::MobHealth* Find(std::int32_t viewId);
};

}  // namespace perks
