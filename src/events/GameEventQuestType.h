#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace events {

// What a quest of the quests event or of the miner board counts; written by name.
enum class GameEventQuestType : std::int32_t {
  none = 0,
  killMobs = 1,
  killElites = 2,
  killBosses = 3,
  killMobsTrials = 4,
  killElitesTrials = 5,
  killBossesTrials = 6,
  killMobsExpedition = 7,
  killElitesExpedition = 8,
  killBossesExpedition = 9,
  learnPerks = 10,
  collectGold = 11,
  collectIngots = 12,
  collectPowerups = 13,
  upgardeItem = 14,
  collectItems = 15,
  collectBattlePassRewards = 16,
  inflictDamage = 17,
  killMobsTrialsAndExpedition = 18,
  killElitesTrialsAndExpedition = 19,
  killBossesTrialsAndExpedition = 20,
};
inline constexpr int kGameEventQuestTypeCount = 21;

// The kind of that exact (case-sensitive) name; none for another name.
std::optional<GameEventQuestType> FindGameEventQuestType(std::string_view name);
std::string_view GameEventQuestTypeName(GameEventQuestType type);

}  // namespace events
