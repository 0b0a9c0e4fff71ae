/*
 * Card that refers to one game effect it does not own, with ReadOwnFields overridden for its own
 * data.
 */
#pragma once
#include "src/core/data/Card.h"

namespace effects {
class GameEffect;
}

namespace core {

class ItemEffectCard final : public Card {
 public:
  const effects::GameEffect* itemEffect = nullptr;

 protected:
  void ReadOwnFields(const engine::DataReader& reader) override;
};

}  // namespace core
