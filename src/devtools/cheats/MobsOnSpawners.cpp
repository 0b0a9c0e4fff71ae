/*
 * Turns the live spawn areas into a text listing. Update collects the areas' object names and mob
 * counts afresh, Listing sorts and formats the pairs, and the result replaces the widget's text.
 */
#include "src/devtools/cheats/MobsOnSpawners.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/mobs/MobSpawnerArea.h"

namespace devtools {

void MobsOnSpawners::BindWidgets(engine::WidgetTable& t) { t.Widget("text", &MobsOnSpawners::text_); }

// For example, (A, 2), (B, 0), (C, 5) gives "C: 5", then "A: 2"; B is left out.
std::string MobsOnSpawners::Listing(std::vector<std::pair<std::string, int>> areas) {
  std::stable_sort(areas.begin(), areas.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string listing;
  for (const auto& [name, count] : areas) {
    if (count < 1) continue;
    listing += name + ": " + std::to_string(count) + "\n";
  }
  return listing;
}

void MobsOnSpawners::Update() {
  if (!text_) return;
  std::vector<std::pair<std::string, int>> areas;
  for (const mobs::MobSpawnerArea* area : mobs::MobSpawnerArea::GetAllSpawnAreas()) {
    areas.emplace_back(area->gameObject().name(), area->GetSpawnedMobsCount());
  }
  text_->set_text(Listing(std::move(areas)));
}

}  // namespace devtools
