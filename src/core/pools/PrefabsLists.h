#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Template.h"

namespace core {

// The game's templates by kind, wired by the composition root.
struct PrefabsLists {
  std::vector<engine::TemplateRef> mobs;
  std::vector<engine::TemplateRef> bosses;
  std::vector<engine::TemplateRef> projectiles;
  std::vector<engine::TemplateRef> fxs;
  std::vector<engine::TemplateRef> pets;
  std::vector<engine::TemplateRef> skins;
  std::vector<engine::TemplateRef> playerProjectiles;

  // Name to template; the first of a name in list order wins.
  std::unordered_map<std::string, engine::TemplateRef> GetAllPrefabs() const;

 private:
  static void AddToDictionary(std::unordered_map<std::string, engine::TemplateRef>& map,
                              const std::vector<engine::TemplateRef>& list);
};

}  // namespace core
