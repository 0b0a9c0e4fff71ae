#pragma once
#include <cstdint>

#include "src/effects/buffs/BuffBase.h"

namespace shop {
class GoldController;
}

namespace effects {

// Maximum health that follows the hero's in-run gold: hpPerGold for every goldCoef coins. The
// modifier stays at its last value after the end (the hero's stats are reset with the run).
class GoldChangeStatsBuff final : public BuffBase {
 public:
  std::int32_t goldCoef = 0;
  std::int32_t hpPerGold = 0;

  ~GoldChangeStatsBuff() override;

  std::int32_t curHpAdd() const { return curHpAdd_; }

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("goldCoef", &GoldChangeStatsBuff::goldCoef),
        engine::Opt("hpPerGold", &GoldChangeStatsBuff::hpPerGold),
    };
  }
  // A goldCoef of 0 fails the file.
  void LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) override;

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<GoldChangeStatsBuff>(*this); }
  void OnStart() override;

 private:
  void OnGoldChange(int gold);

  std::int32_t curHpAdd_ = 0;
  std::int32_t oldGoldVal_ = 0;
  int handle_ = 0;
  engine::Ref<shop::GoldController> gold_;
  std::uint64_t goldListener_ = 0;
};

}  // namespace effects
