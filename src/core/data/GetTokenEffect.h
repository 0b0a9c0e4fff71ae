#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// A token pickup: count gold tokens (goldToken) or simple tokens for the token wallets.
class GetTokenEffect final : public GameEffect {
 public:
  bool goldToken = false;
  int count = 0;
  std::string pickupSound;  // played at the target
  std::string pickupFx;     // pooled template, 1 s at the target

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("goldToken", &GetTokenEffect::goldToken),
        engine::Req("count", &GetTokenEffect::count),
        engine::Opt("pickupSound", &GetTokenEffect::pickupSound),
        engine::Opt("pickupFx", &GetTokenEffect::pickupFx),
    };
  }
};

}  // namespace effects
