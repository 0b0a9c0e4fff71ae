/*
 * Builds the talent list from data in two passes, first the talents and then the blockedBy links
 * between them. Get loads the shipped list, and Find looks talents up by name for both passes.
 */
#include "src/heroes/TalantMap.h"

#include "engine/DataAssets.h"

namespace core {

const TalantMap& TalantMap::Get() { return engine::DataAssets::Load<TalantMap>("heroes/TalantMap.json"); }

TalantMap TalantMap::FromData(const engine::DataReader& reader) {
  TalantMap map;
  const engine::DataReader list = reader.Child("talants");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    TalantDefinition t;
    t.name = entry.Required<std::string>("name");
    // Names must be unique because a talent's level is stored under its name, so two talents with
    // one name would share a level.
    if (map.Find(t.name)) entry.Fail("name", "another talent has this name");
    t.perk = entry.Required<std::string>("perk");
    t.isSingleImpact = entry.Optional("isSingleImpact", false);
    t.maxCount = entry.Required<int>("maxCount");
    if (t.maxCount < 1) entry.Fail("maxCount", "a talent has at least one level");
    t.needLevel = entry.Optional("needLevel", t.needLevel);
    t.openIcon = entry.Optional<std::string>("openIcon", "");
    t.closeIcon = entry.Optional<std::string>("closeIcon", "");
    map.talants.push_back(std::move(t));
  }
  // Blocking talents may come later in the list, so they resolve once all are read.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    if (!entry.Has("blockedBy")) continue;
    for (const std::string& name : entry.List<std::string>("blockedBy")) {
      const TalantDefinition* blocker = map.Find(name);
      if (!blocker) entry.Fail("blockedBy", "no talent named \"" + name + "\"");
      // Each entry added exactly one talent, so index i is the same talent in both lists. The
      // pointers stay valid on return, since moving a deque leaves its elements in place.
      map.talants[i].blockedBy.push_back(blocker);
    }
  }
  return map;
}

const TalantDefinition* TalantMap::Find(std::string_view name) const {
  for (const TalantDefinition& t : talants) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace core
