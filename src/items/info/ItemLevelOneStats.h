#pragma once
#include <string>
#include <utility>
#include <vector>

namespace core {
class Item;
}

namespace items {

// The stat rows of an item definition at level 1, names localised: the short information's list,
// or the buy panel's (with crit damage, without cast speed and DPS, the perk name without ":").
std::vector<std::pair<std::string, std::string>> ItemLevelOneStats(const core::Item& item, bool forBuyPanel);
// The rows of a pass reward's item window: damage, health, crit, defence, rate and the perk, the
// percentages rounded to whole numbers.
std::vector<std::pair<std::string, std::string>> RewardItemStats(const core::Item& item);

}  // namespace items
