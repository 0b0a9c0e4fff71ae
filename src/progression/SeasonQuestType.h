#pragma once

namespace progression {

// The kinds of season quest progress; values are the season quests' own numbers.
enum class SeasonQuestType { HeroPowerUp = 30 };

}  // namespace progression
