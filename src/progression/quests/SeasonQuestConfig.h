#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/progression/SeasonQuestType.h"

namespace engine {
class DataReader;
}

namespace progression {

// One authored season quest: where it may be drawn, what it counts and its targets by tier.
struct SeasonQuestConfig {
  struct Tier {
    int maxProgress = 0;
    static constexpr auto Fields() { return engine::FieldTable{engine::Req("maxProgress", &Tier::maxProgress)}; }
  };

  bool canSelect = true;
  int ID = 0;
  std::vector<int> questLevels;  // worlds on which it may be drawn
  SeasonQuestType type = SeasonQuestType::KillMobs;
  std::string icon;
  std::string description;  // term
  int mapNumber = 0;        // the world of a FinishMap or FinishHardmodeMap quest
  std::string heroName;     // empty: an owned hero is drawn with the quest
  std::vector<Tier> tiers;  // never empty once read

  bool IsAdventureQuest() const { return type != SeasonQuestType::FinishHardmodeMap; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("canSelect", &SeasonQuestConfig::canSelect),
        engine::Req("ID", &SeasonQuestConfig::ID),
        engine::Req("questLevels", &SeasonQuestConfig::questLevels),
        engine::Req("type", &SeasonQuestConfig::type, ReadSeasonQuestType),
        engine::Req("icon", &SeasonQuestConfig::icon),
        engine::Req("description", &SeasonQuestConfig::description),
        engine::Opt("mapNumber", &SeasonQuestConfig::mapNumber),
        engine::Opt("heroName", &SeasonQuestConfig::heroName),
        engine::Req("tiers", &SeasonQuestConfig::tiers),
    };
  }
  // Fails the file on a quest without tiers or with a target below 1.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace progression
