#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Opens the tome of a talent for good: the talents keep it in the server-synced store.
class OpenTomeEffect final : public GameEffect {
 public:
  std::string tomeOpenTalant;  // talent asset name

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("tomeOpenTalant", &OpenTomeEffect::tomeOpenTalant),
    };
  }
};

}  // namespace effects
