/*
 * A card that points to a skill description and reads its own fields through the base card's hook.
 */
#pragma once
#include "src/core/data/Card.h"

namespace skills {
class SkillDescription;
}

namespace core {

class SpellCard final : public Card {
 public:
  const skills::SkillDescription* spell = nullptr;

 protected:
  void ReadOwnFields(const engine::DataReader& reader) override;
};

}  // namespace core
