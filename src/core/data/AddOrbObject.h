#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Gives the target's orbitals one object: type is an OrbitObjectType by number (shield 0, fire
// ball 1, frost ball 2, lightning ball 3); any other number gives nothing.
class AddOrbObject final : public GameEffect {
 public:
  std::int32_t type = 1;
  std::string sprite;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("type", &AddOrbObject::type),
        engine::Opt("sprite", &AddOrbObject::sprite),
    };
  }
};

}  // namespace effects
