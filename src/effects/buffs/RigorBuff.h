#pragma once
#include "src/effects/buffs/BuffBase.h"

namespace effects {

// One slow however often it is given (a restack replaces it); with the owner's improved rigor perk
// a hit whose roll is within the perk's value also freezes.
class RigorBuff final : public BuffBase {
 public:
  const BuffBase* freezeBuff = nullptr;
  float speedMult = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("speedMult", &RigorBuff::speedMult)};
  }
  void LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) override;

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<RigorBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  int index_speedMult_ = 0;
};

}  // namespace effects
