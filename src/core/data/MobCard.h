#pragma once
#include <vector>

#include "src/core/data/Card.h"

namespace core {

class MobCard final : public Card {
 public:
  std::string mobObject;                 // template name
  std::vector<std::string> sameObjects;  // templates that count as the same mob

 protected:
  void ReadOwnFields(const engine::DataReader& reader) override;
};

}  // namespace core
