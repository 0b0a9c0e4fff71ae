/*
 * An atlas card for a boss, adding a template name and a boss name.
 */
#pragma once
#include "src/core/data/Card.h"

namespace core {

class BossCard final : public Card {
 public:
  std::string bossObject;  // template name
  std::string bossName;

 protected:
  void ReadOwnFields(const engine::DataReader& reader) override;
};

}  // namespace core
