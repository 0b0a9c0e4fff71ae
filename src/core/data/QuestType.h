#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class DataReader;
}

namespace progression {

// The kind of a daily quest; the numbers are stored.
enum class QuestType : std::int32_t {
  KillBosses = 0,
  KillMobs = 1,
  CompleteMap = 2,
  CompleteHardmodeMap = 3,
  empty = 4,  // a slot for which no quest could be drawn
  KillElites = 5,
  KillBossesHard = 6,
  KillMobsHard = 7,
  KillElitesHard = 8,
  KillMobsTimeMode = 9,
  KillElitesTimeMode = 10,
  KillMobsExpedition = 11,
  KillElitesExpedition = 12,
  KillBossesExpedition = 13,
  InflictDamageWithHero = 14,
  LearnPerksWithHero = 15,
  KillElitesTrials = 16,
  KillBossesTrials = 17,
  KillMobsTrials = 18,
};

// Authored by member name; an unknown name fails the file.
QuestType ReadQuestType(const engine::DataReader& value);

}  // namespace progression
