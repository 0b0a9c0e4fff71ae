/*
 * Declares a buff that ties a perk to missing health, with the perk's strength left to a virtual
 * method so that a subclass can draw it from another field.
 */
#pragma once
#include <cstdint>

#include "src/effects/buffs/BuffBase.h"
#include "src/perks/PerkTypeRef.h"
#include "src/player/stats/PerkType.h"

namespace effects {

// A damage perk while the hero is below its maximum health.
class FuryBuff : public BuffBase {
 public:
  float dmgPercent = 0.01f;
  player::PerkType perk = player::PerkType::increase_dmg_on_low_hp;

  bool isActive() const { return isActive_; }

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("dmgPercent", &FuryBuff::dmgPercent),
        engine::Opt("perk", &FuryBuff::perk, perks::ReadPerkType),
    };
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<FuryBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;
  // OnHealth reads this only when it adds the perk, so a later change does not touch a perk
  // already given.
  virtual float DamageBonus() const { return dmgPercent; }

 private:
  void OnHealth(int health);

  bool isActive_ = false;
  std::uint64_t healthListener_ = 0;
};

}  // namespace effects
