/*
 * Turns a quest type's authored name into its enum value.
 */
#include "src/core/data/QuestType.h"

#include "src/core/data/EnumNames.h"

namespace progression {

QuestType ReadQuestType(const engine::DataReader& value) {
  // Names are matched to values by position, so the order must follow the enum: "empty" is at 4
  // and "KillMobsTrials" at 18. Since the numbers are stored, a new type goes at the end of both
  // lists.
  static constexpr std::array<std::string_view, 19> kQuestTypeNames{
      "KillBosses",         "KillMobs",           "CompleteMap",          "CompleteHardmodeMap", "empty",
      "KillElites",         "KillBossesHard",     "KillMobsHard",         "KillElitesHard",      "KillMobsTimeMode",
      "KillElitesTimeMode", "KillMobsExpedition", "KillElitesExpedition", "KillBossesExpedition",
      "InflictDamageWithHero", "LearnPerksWithHero", "KillElitesTrials",  "KillBossesTrials",    "KillMobsTrials"};
  return core::ReadEnumByName<QuestType>(value, kQuestTypeNames);
}

}  // namespace progression
