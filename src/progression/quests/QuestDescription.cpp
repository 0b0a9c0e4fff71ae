/*
 * Builds the quest texts from translated terms, filling in the world name or hero level the quest
 * carries, and finds the portrait for a hero quest. Nothing is cached, so a call after a language
 * change gives the new language.
 */
#include "src/progression/quests/QuestDescription.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/WorldsData.h"
#include "src/progression/quests/Quest.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestGroup.h"
#include "src/progression/quests/SeasonQuestConfig.h"
#include "src/progression/quests/SeasonQuestData.h"

namespace progression {
namespace {

// Gives an empty string for a number outside the worlds list, such as the -1 of a slot generated
// empty, and also when the worlds data can't be read; that failure is logged and does not reach
// the caller.
std::string WorldName(int mapNum) {
  try {
    const auto& worlds = core::WorldsData::Get().worlds;
    if (mapNum >= 0 && mapNum < static_cast<int>(worlds.size())) {
      return engine::Localization::Translate(worlds[static_cast<std::size_t>(mapNum)].worldName);
    }
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Quest description: the worlds are not read: ") + error.what());
  }
  return {};
}

}  // namespace

std::string QuestDescription(const QuestData& quest, const Quest& definition) {
  std::string text = engine::Localization::Translate(definition.description);
  switch (GetQuestGroup(quest.questType)) {
    case QuestGroup::adventure:
      return text + " " + WorldName(quest.mapNum);
    case QuestGroup::hard: {
      const std::string world = WorldName(quest.mapNum);
      // The search goes on behind the inserted name, so a name that itself held "[N]" could not
      // make the loop endless.
      for (std::size_t at = text.find("[N]"); at != std::string::npos; at = text.find("[N]", at + world.size())) {
        text.replace(at, 3, world);
      }
      return text;
    }
    default:
      return text.empty() ? definition.description : text;
  }
}

std::string SeasonQuestDescription(const SeasonQuestData& quest, const SeasonQuestConfig& config) {
  std::string text = engine::Localization::Translate(config.description);
  if (quest.questType != SeasonQuestType::HeroPowerUp) return text;
  const std::size_t at = text.find("[N]");
  // Two levels up plus one for the 1-based display: a heroLevel of 4 shows 7. Only the first "[N]"
  // is replaced.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(quest.heroLevel + 3));
  return text;
}

std::string QuestHeroIcon(const std::string& heroName) {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroData* hero = roster ? roster->GetHeroDataByName(heroName) : nullptr;
  return hero ? hero->config->icon : heroName;
}

}  // namespace progression
