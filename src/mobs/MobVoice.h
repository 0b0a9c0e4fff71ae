#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace mobs {

// A boss kind's voice: which voice it speaks with ("Boss", or a boss's own voice with its skill
// lines: "Aoszru", "Hastur", "Ananshi", "Velizar", "Mechagolem"; empty: it says nothing) and the names of its
// lines in the sound catalogue. A line left empty is not said.
struct MobVoice {
  std::string kind;
  std::string appearVoice;
  std::string middleHpVoice;
  float middleHpPercent = 0.5f;
  std::string lowHpVoice;
  float lowHpPercent = 0.1f;
  std::string deathVoice;
  // Skill lines, of the kinds that have them.
  std::string fireSpellsVoice;
  std::string tornadoVoice;
  std::string tentaclesVoice;
  std::string voidZonesVoice;
  std::string blackHoleVoice;
  std::string spawnEggsVoice;
  std::string fearVoice;
  std::string fireFloorVoice;
  std::string lazerCastVoice;
  std::string chargeVoice;
  std::string misslesVoice;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("kind", &MobVoice::kind),
        engine::Opt("appearVoice", &MobVoice::appearVoice),
        engine::Opt("middleHpVoice", &MobVoice::middleHpVoice),
        engine::Opt("middleHpPercent", &MobVoice::middleHpPercent),
        engine::Opt("lowHpVoice", &MobVoice::lowHpVoice),
        engine::Opt("lowHpPercent", &MobVoice::lowHpPercent),
        engine::Opt("deathVoice", &MobVoice::deathVoice),
        engine::Opt("fireSpellsVoice", &MobVoice::fireSpellsVoice),
        engine::Opt("tornadoVoice", &MobVoice::tornadoVoice),
        engine::Opt("tentaclesVoice", &MobVoice::tentaclesVoice),
        engine::Opt("voidZonesVoice", &MobVoice::voidZonesVoice),
        engine::Opt("blackHoleVoice", &MobVoice::blackHoleVoice),
        engine::Opt("spawnEggsVoice", &MobVoice::spawnEggsVoice),
        engine::Opt("fearVoice", &MobVoice::fearVoice),
        engine::Opt("fireFloorVoice", &MobVoice::fireFloorVoice),
        engine::Opt("lazerCastVoice", &MobVoice::lazerCastVoice),
        engine::Opt("chargeVoice", &MobVoice::chargeVoice),
        engine::Opt("misslesVoice", &MobVoice::misslesVoice),
    };
  }
  // Fails the file on an unknown kind or thresholds outside 0 to 1.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace mobs
