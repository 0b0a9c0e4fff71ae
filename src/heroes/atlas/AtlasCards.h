#pragma once

namespace core {
class CardsDataBase;
}

namespace heroes {

// The atlas's six card databases; a database left none is the shipped one.
struct AtlasCards {
  const core::CardsDataBase* mobs = nullptr;
  const core::CardsDataBase* startPerks = nullptr;
  const core::CardsDataBase* items = nullptr;
  const core::CardsDataBase* spells = nullptr;
  const core::CardsDataBase* bosses = nullptr;  // a card's index is its boss id
  const core::CardsDataBase* passiveSpells = nullptr;
};

}  // namespace heroes
