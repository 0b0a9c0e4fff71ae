#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Item resource for the account, summed on the hero's bar like gold before it is paid out.
class GetItemResourceEffect final : public GameEffect {
 public:
  int value = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("value", &GetItemResourceEffect::value)}; }
};

}  // namespace effects
