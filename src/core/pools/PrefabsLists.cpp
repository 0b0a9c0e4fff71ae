/*
 * Merges the lists of templates into one map keyed by template name, skipping null entries.
 */
#include "src/core/pools/PrefabsLists.h"

namespace core {

std::unordered_map<std::string, engine::TemplateRef> PrefabsLists::GetAllPrefabs() const {
  std::unordered_map<std::string, engine::TemplateRef> map;
  for (const auto* list : {&mobs, &bosses, &projectiles, &fxs, &pets, &skins, &playerProjectiles}) {
    AddToDictionary(map, *list);
  }
  return map;
}

void PrefabsLists::AddToDictionary(std::unordered_map<std::string, engine::TemplateRef>& map,
                                   const std::vector<engine::TemplateRef>& list) {
  for (const auto& templ : list) {
    // try_emplace leaves an existing key alone, so a mob and a pet of one name yield the mob,
    // whose list comes first.
    if (templ) map.try_emplace(templ->name(), templ);
  }
}

}  // namespace core
