#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/perks/GameEffectsMap.h"

namespace perks {

// The run's level-up tables (data/heroes/GameEffectsMap.json): the full table, the newcomer subset
// (entries sharing a full entry's effect), the jinn blessings of each world, the tutorial offer,
// the entries replayed on every reload for testing, and the heal blessing.
struct LevelUpTables {
  core::GameEffectsMap full;
  core::GameEffectsMap newcomer;
  // One list per world, in world order (the first is world 0).
  std::vector<core::GameEffectsMap> blessings;
  core::GameEffectsMap tutorial;
  core::GameEffectsMap test;
  core::LevelUpEffect heal;

  static const LevelUpTables& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("full", &LevelUpTables::full),
        engine::Req("newcomer", &LevelUpTables::newcomer),
        engine::Req("blessings", &LevelUpTables::blessings),
        engine::Req("tutorial", &LevelUpTables::tutorial),
        engine::Opt("test", &LevelUpTables::test),
        engine::Req("heal", &LevelUpTables::heal),
    };
  }
  // The jinn's list in that world; a world past the last list takes the last one, and a negative
  // one the first. Empty when no list is authored.
  const std::vector<core::LevelUpEffect>& BlessingsOf(int world) const;
  // The first blessing of any world whose effect has that name; null when none.
  const core::LevelUpEffect* FindBlessing(const std::string& effectName) const;

  // Fails the file on a heal blessing without its effect.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace perks
