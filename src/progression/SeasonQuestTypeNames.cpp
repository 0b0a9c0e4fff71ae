/*
 * Turns the text of a data value into a season quest type by handing core::ReadEnumByName a fixed
 * list of names.
 */
#include <array>
#include <string_view>

#include "src/core/data/EnumNames.h"
#include "src/progression/SeasonQuestType.h"

namespace progression {

SeasonQuestType ReadSeasonQuestType(const engine::DataReader& value) {
  // The order must follow the enum's values, so that a name's position is its number:
  // "HeroPowerUp" is entry 30 and has the value 30. A new type needs its name at the same position
  // and a larger array size; too few names would leave empty entries at the end.
  static constexpr std::array<std::string_view, 41> kNames{
      "InflictDamage",    "GetPerks",          "KillMobs",          "KillBosses",         "FinishMap",
      "FinishHardmodeMap", "KillSpiders",      "KillWasps",         "KillGolems",         "KillMushrooms",
      "KillGhosts",       "KillCobolds",       "KillSpiderBoss",    "KillWaspBoss",       "KillMushroomBoss",
      "KillGhostBoss",    "KillCoboldBoss",    "KillOneHandGolemBoss", "KillCrabBoss",    "KillGolemBoss",
      "KillCrabs",        "KillBugBoss",       "KillNecroGhostBoss", "KillBarrelBoss",    "KillEntBoss",
      "KillIceGolemBoss", "KillBarrels",       "KillNecroGhosts",   "KillBugs",           "KillEnts",
      "HeroPowerUp",      "KillEvilBookBoss",  "KillEvilBooks",     "KillElfMages",       "KillElfMageBoss",
      "KillSlimes",       "KillBirds",         "KillScarecrows",    "KillSandWizards",    "KillWerewolfs",
      "KillGhostKings"};
  return core::ReadEnumByName<SeasonQuestType>(value, kNames);
}

}  // namespace progression
