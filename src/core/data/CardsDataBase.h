#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

class Card;

// One of the atlas's card databases (data/atlas/*.json). An entry's "class" names its card class.
class CardsDataBase {
 public:
  // The atlas's six databases.
  static const CardsDataBase& Mobs();
  static const CardsDataBase& StartPerks();
  static const CardsDataBase& Items();
  static const CardsDataBase& Spells();
  static const CardsDataBase& Bosses();
  static const CardsDataBase& PassiveSpells();
  static CardsDataBase FromData(const engine::DataReader& reader);

  std::vector<std::shared_ptr<const Card>> cards;
};

}  // namespace core
