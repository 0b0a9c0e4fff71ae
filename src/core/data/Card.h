#pragma once
#include <cstdint>
#include <string>

namespace engine {
class DataReader;
}

namespace core {

enum class Rarity : std::int32_t { regular = 0, rare = 1 };
enum class CardState : std::int32_t { close = 0, open = 1, known = 2 };

// An atlas card: the base of the card family.
class Card {
 public:
  virtual ~Card() = default;

  std::string name;  // asset name
  Rarity rarity = Rarity::regular;
  CardState cardState = CardState::close;  // initial state; the atlas seeds the player's data from it
  std::string icon;
  std::string cardName;
  std::string casrdDescription;
  std::string cardAdditionalDescription;

  // Reads the base fields, then the derived card's own.
  void ReadFields(const engine::DataReader& reader);

 protected:
  virtual void ReadOwnFields(const engine::DataReader& reader);
};

}  // namespace core
