#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// More ultimate resource for the hero from every gain.
class ResourceValueGettingChangePerk final : public HeroStartPerk {
 public:
  float resourceValue = 0;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("resourceValue", &ResourceValueGettingChangePerk::resourceValue)};
  }
};

}  // namespace perks
