#pragma once
#include <cstdint>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Skill power for every potion the hero takes while it runs; what it added stays after the end.
class DrunkenMasterBuff final : public BuffBase {
 public:
  float spPerBottle = 3;

  float GetTotalSp() const { return totalSp_; }
  std::int32_t GetTotalBottles() const { return totalBottles_; }

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("spPerBottle", &DrunkenMasterBuff::spPerBottle)};
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<DrunkenMasterBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  void OnBuffAdd(const BuffBase* buff);

  float totalSp_ = 0;
  std::int32_t totalBottles_ = 0;
  std::uint64_t buffListener_ = 0;
};

}  // namespace effects
