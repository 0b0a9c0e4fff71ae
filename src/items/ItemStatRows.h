#pragma once
#include <string>

#include "src/core/data/ItemEnums.h"

namespace core {
class Item;
}
namespace perks {
class HeroStartPerk;
}

namespace items {

// The stat rows the item windows share, keyed by the stat: the row's term, whether the item carries
// the stat (the base damage and the rate always, any other when its base value is set) and its
// text at a level.
const char* StatRowTerm(core::ItemMainStat stat);
bool CarriesStat(const core::Item& item, core::ItemMainStat stat);
std::string StatRowText(const core::Item& item, core::ItemMainStat stat, int level);

// The item's perk when it names a known one, and its row's text at a level.
const perks::HeroStartPerk* ItemPerk(const core::Item& item);
std::string PerkRowText(const core::Item& item, const perks::HeroStartPerk& perk, int level);

}  // namespace items
