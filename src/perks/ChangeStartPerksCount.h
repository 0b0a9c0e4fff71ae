#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// The talent that sets how many start perks the hub pick offers ("StartPerksCount").
class ChangeStartPerksCount final : public HeroStartPerk {
 public:
  int startPerksCount = 0;

  void TalantApply() const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("startPerksCount", &ChangeStartPerksCount::startPerksCount)};
  }
};

}  // namespace perks
