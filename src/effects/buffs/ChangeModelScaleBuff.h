#pragma once
#include "src/effects/buffs/BuffBase.h"

namespace effects {

// A potion that grows (or shrinks) the hero for its time, as every client sees it.
class ChangeModelScaleBuff final : public BuffBase {
 public:
  float scalePercent = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("scalePercent", &ChangeModelScaleBuff::scalePercent)};
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ChangeModelScaleBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  void Scale(float fraction) const;
};

}  // namespace effects
