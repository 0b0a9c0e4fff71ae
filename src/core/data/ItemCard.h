/*
 * Card that names an in-run item's template and refers to two game effects it does not own, with
 * ReadOwnFields overridden for its own data.
 */
#pragma once
#include "src/core/data/Card.h"

namespace effects {
class GameEffect;
}

namespace core {

class ItemCard final : public Card {
 public:
  std::string itemGo;  // template of the in-run item
  const effects::GameEffect* itemEffect = nullptr;
  const effects::GameEffect* addInventoryEffect = nullptr;

 protected:
  void ReadOwnFields(const engine::DataReader& reader) override;
};

}  // namespace core
