#pragma once
#include "src/perks/HeroStartPerk.h"

namespace effects {
class BuffBase;
}

namespace perks {

// Gives the hero a buff once it is alive: on the hero's own client, or on the master for a perk
// the master applies (bots).
class AddBuffPerk final : public HeroStartPerk {
 public:
  const effects::BuffBase* buff = nullptr;
  bool isImpactForMaster = false;

  void Impact(engine::GameObject& hero) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("buff", &AddBuffPerk::buff, ReadBuff),
        engine::Opt("isImpactForMaster", &AddBuffPerk::isImpactForMaster),
    };
  }

 private:
  static const effects::BuffBase* ReadBuff(const engine::DataReader& value);
};

}  // namespace perks
