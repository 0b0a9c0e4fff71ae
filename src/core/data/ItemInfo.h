#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace core {

// What an in-run inventory slot shows of its item; the inventory fills the texts when the item
// goes in, the price is authored.
struct ItemInfo {
  std::string Name;
  std::string Description;
  std::string Icon;
  int price = 0;  // in-run gold a sale is priced at before the selling perk's share
  bool isRare = false;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("Name", &ItemInfo::Name),
        engine::Opt("Description", &ItemInfo::Description),
        engine::Opt("Icon", &ItemInfo::Icon),
        engine::Opt("price", &ItemInfo::price),
        engine::Opt("isRare", &ItemInfo::isRare),
    };
  }
};

}  // namespace core
