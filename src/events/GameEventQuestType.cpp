/*
 * Turns quest kinds into their written names and back, both through one table whose index is the
 * enum's value.
 */
#include "src/events/GameEventQuestType.h"

#include <array>
#include <cstddef>

namespace events {
namespace {

// The order must follow the enum, since both functions cast between index and kind: "collectGold"
// stands at index 11, the value of collectGold.
constexpr std::array<std::string_view, kGameEventQuestTypeCount> kQuestTypeNames{
    "none",
    "killMobs",
    "killElites",
    "killBosses",
    "killMobsTrials",
    "killElitesTrials",
    "killBossesTrials",
    "killMobsExpedition",
    "killElitesExpedition",
    "killBossesExpedition",
    "learnPerks",
    "collectGold",
    "collectIngots",
    "collectPowerups",
    "upgardeItem",
    "collectItems",
    "collectBattlePassRewards",
    "inflictDamage",
    "killMobsTrialsAndExpedition",
    "killElitesTrialsAndExpedition",
    "killBossesTrialsAndExpedition",
};

}  // namespace

std::optional<GameEventQuestType> FindGameEventQuestType(std::string_view name) {
  for (std::size_t i = 0; i < kQuestTypeNames.size(); ++i) {
    if (kQuestTypeNames[i] == name) return static_cast<GameEventQuestType>(i);
  }
  return std::nullopt;
}

std::string_view GameEventQuestTypeName(GameEventQuestType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative value turns huge in the unsigned cast, so this one check catches it too.
  return index < kQuestTypeNames.size() ? kQuestTypeNames[index] : std::string_view("none");
}

}  // namespace events
