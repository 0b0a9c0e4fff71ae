#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// The start perk that reveals every scroll of the run to the hero's own player.
class IdentifyScrolls final : public HeroStartPerk {
 public:
  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() { return engine::FieldTable{}; }
};

}  // namespace perks
