#pragma once

namespace engine {
class GameObject;
}

namespace perks {

// What the hub's pick and the items store prepared for the run, given to the local hero when it is created.
class RunStartPerks {
 public:
  // Not for training games (the caller's check). The picked hero's start perks (HeroManager), then
  // with the items store present its start perks: each is applied to the hero and
  // its asset name entered in the hero's perk-name table under perkCounter (then counted up); each
  // start effect is announced (PerkApplyEvent, not new), applied and marked as taken in the level-up
  // panel. Nothing without an items store.
  static void Apply(engine::GameObject& hero, int& perkCounter);
};

}  // namespace perks
