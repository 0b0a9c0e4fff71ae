#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Opens the scheme of a talent for good: the talents keep it in the server-synced store.
class OpenSchemeEffect final : public GameEffect {
 public:
  std::string schemeOpenTalant;  // talent asset name

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("schemeOpenTalant", &OpenSchemeEffect::schemeOpenTalant),
    };
  }
};

}  // namespace effects
