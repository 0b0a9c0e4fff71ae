#pragma once
#include "src/core/data/Card.h"

namespace core {

class StartPerkCard final : public Card {
 public:
  std::string startPerk;  // hero start perk asset name

 protected:
  void ReadOwnFields(const engine::DataReader& reader) override;
};

}  // namespace core
