/*
 * Reuses FuryBuff's health tracking and replaces only its bonus and its start.
 */
#pragma once
#include "src/effects/buffs/FuryBuff.h"

namespace effects {

// The stronger fury: it ends a running plain fury first.
class FuryBuffImproved final : public FuryBuff {
 public:
  float dmgCoef = 0.01f;
  // Not owned; LinkAssets sets it. When null, no plain fury is looked for.
  const BuffBase* furyBuff = nullptr;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("dmgCoef", &FuryBuffImproved::dmgCoef),
        engine::Opt("perk", &FuryBuff::perk, perks::ReadPerkType),
    };
  }
  void LinkAssets(const engine::DataReader& entry, const BuffAssets& assets) override;

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<FuryBuffImproved>(*this); }
  void OnStart() override;
  // Takes the place of dmgPercent, which this class's own field table does not list.
  float DamageBonus() const override { return dmgCoef; }
};

}  // namespace effects
