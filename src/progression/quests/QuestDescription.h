#pragma once
#include <string>

namespace progression {

struct Quest;
struct QuestData;
struct SeasonQuestConfig;
struct SeasonQuestData;

// A daily or special quest's text in the current language: an adventure quest names its world
// after the text, a hard one in place of "[N]"; a text with no translation shows its term.
std::string QuestDescription(const QuestData& quest, const Quest& definition);

// A season quest's text in the current language; a hero power-up quest names in place of "[N]"
// the level it asks for: two above the one at its draw, shown 1-based.
std::string SeasonQuestDescription(const SeasonQuestData& quest, const SeasonQuestConfig& config);

// The portrait sprite of the hero a hero quest names; the name itself for a hero not owned.
std::string QuestHeroIcon(const std::string& heroName);

}  // namespace progression
