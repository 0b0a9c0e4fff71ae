#pragma once
#include <vector>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// A speed multiplier per start step, all removed at the end.
class IncreaceSpeedBuff final : public BuffBase {
 public:
  float speedMult = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("speedMult", &IncreaceSpeedBuff::speedMult)};
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<IncreaceSpeedBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  std::vector<int> handles_;
};

}  // namespace effects
