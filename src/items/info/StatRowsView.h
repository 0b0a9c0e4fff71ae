#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace items {

// Replaces the stat rows under content by one "ItemStatsItem" row per name and value, in order.
void ShowStatRows(engine::Transform* content, const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace items
