#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// Keys for the player at the start of the run.
class AddKeyPerk final : public HeroStartPerk {
 public:
  int keysCount = 0;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() { return engine::FieldTable{engine::Req("keysCount", &AddKeyPerk::keysCount)}; }
};

}  // namespace perks
