#pragma once
#include <vector>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Fear on a mob: its tree flees while it has the feared perk. An owner with the improved fear
// perk makes it last longer and hurt at the end.
class FearBuff final : public BuffBase {
 public:
  bool isPerkSingle = false;
  float perkTimeIncreaseCoef = 2;
  float damagePercent = 0.25f;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("isPerkSingle", &FearBuff::isPerkSingle),
        engine::Opt("perkTimeIncreaseCoef", &FearBuff::perkTimeIncreaseCoef),
        engine::Opt("damagePercent", &FearBuff::damagePercent),
    };
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<FearBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  bool HasImprovedFear() const;

  std::vector<int> perkIndices_;
  // The longer fear is granted once, not again at every restack.
  bool isDurationIncreased_ = false;
};

}  // namespace effects
