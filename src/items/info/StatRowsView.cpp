/*
 * Rebuilds a list of stat rows from the layout template on each call, keeping no state between
 * calls.
 */
#include "src/items/info/StatRowsView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"

namespace items {

void ShowStatRows(engine::Transform* content, const std::vector<std::pair<std::string, std::string>>& rows) {
  if (!content) return;
  // Last first: destroying a row takes it out of the parent's children.
  for (int i = content->childCount() - 1; i >= 0; --i) {
    engine::GameObject& row = content->GetChild(i).gameObject();
    // Hidden first, so the old row is out of sight beside the new ones even if its destruction
    // takes effect later.
    row.SetActive(false);
    engine::Destroy(row);
  }
  for (const auto& [name, value] : rows) {
    engine::GameObject* row = engine::Layouts::Instantiate("ItemStatsItem", content);
    // A row that cannot be created is skipped and the remaining pairs are still tried.
    if (!row) continue;
    if (engine::Transform* at = engine::Layouts::Find(row, "statName")) at->gameObject().GetComponent<engine::Text>()->set_text(name);
    // The value text is called "statVal" in this template, not "statValue" as in the rows of
    // ItemInfoStats.
    if (engine::Transform* at = engine::Layouts::Find(row, "statVal")) at->gameObject().GetComponent<engine::Text>()->set_text(value);
  }
}

}  // namespace items
