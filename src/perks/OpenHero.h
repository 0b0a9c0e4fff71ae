#pragma once
#include <string>

#include "src/perks/HeroStartPerk.h"

namespace perks {

// The talent that opens a hero of the catalogue.
class OpenHero final : public HeroStartPerk {
 public:
  std::string hero;  // the hero definition's asset name

  void TalantApply() const override;

  static constexpr auto OwnFields() { return engine::FieldTable{engine::Req("hero", &OpenHero::hero)}; }
};

}  // namespace perks
