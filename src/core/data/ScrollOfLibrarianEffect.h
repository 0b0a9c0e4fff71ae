#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// The scroll of the librarian: asks the HUD's librarian panel for initCount skill choices.
class ScrollOfLibrarianEffect final : public GameEffect {
 public:
  int initCount = 1;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("initCount", &ScrollOfLibrarianEffect::initCount),
    };
  }
};

}  // namespace effects
