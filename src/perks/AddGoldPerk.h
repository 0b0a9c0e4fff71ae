#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// In-run gold for the hero at the start of the run.
class AddGoldPerk final : public HeroStartPerk {
 public:
  int goldVal = 0;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() { return engine::FieldTable{engine::Req("goldVal", &AddGoldPerk::goldVal)}; }
};

}  // namespace perks
