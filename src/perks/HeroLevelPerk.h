#pragma once
#include "src/perks/HeroStartPerk.h"

namespace perks {

// Starts the own hero's run at a level, a second after it is created.
class HeroLevelPerk final : public HeroStartPerk {
 public:
  static constexpr float kDelaySeconds = 1.0f;
  int levelNum = 0;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() { return engine::FieldTable{engine::Req("levelNum", &HeroLevelPerk::levelNum)}; }
};

}  // namespace perks
