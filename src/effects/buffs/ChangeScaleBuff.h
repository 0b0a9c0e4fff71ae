#pragma once
#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Grows (or shrinks) its target for its time on the client that gave it.
class ChangeScaleBuff final : public BuffBase {
 public:
  float scalePercent = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("scalePercent", &ChangeScaleBuff::scalePercent)};
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ChangeScaleBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  void Scale(float fraction) const;
};

}  // namespace effects
