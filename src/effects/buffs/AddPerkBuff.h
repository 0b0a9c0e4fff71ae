#pragma once
#include <vector>

#include "src/effects/buffs/BuffBase.h"
#include "src/perks/PerkTypeRef.h"
#include "src/player/stats/PerkType.h"

namespace effects {

// A perk on the target for the buff's life; every start step adds an entry (a single perk
// replaces its earlier one), the end removes those still there.
class AddPerkBuff final : public BuffBase {
 public:
  player::PerkType applyingPerk = player::PerkType::none;
  float perkValue = 0;
  bool isPerkSingle = false;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("applyingPerk", &AddPerkBuff::applyingPerk, perks::ReadPerkType),
        engine::Opt("perkValue", &AddPerkBuff::perkValue),
        engine::Opt("isPerkSingle", &AddPerkBuff::isPerkSingle),
    };
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<AddPerkBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  std::vector<int> perkIndices_;
};

}  // namespace effects
