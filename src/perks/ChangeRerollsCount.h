#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// The talent that sets how many hero rerolls the hub pick offers ("HeroRerollsCount").
class ChangeRerollsCount final : public HeroStartPerk {
 public:
  int heroRerollsCount = 0;

  void TalantApply() const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("heroRerollsCount", &ChangeRerollsCount::heroRerollsCount)};
  }
};

}  // namespace perks
