#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// The talent that makes the card screens look at their cards again; they decide what opens.
class CardsOpen final : public HeroStartPerk {
 public:
  void TalantApply() const override;

  static constexpr auto OwnFields() { return engine::FieldTable{}; }
};

}  // namespace perks
