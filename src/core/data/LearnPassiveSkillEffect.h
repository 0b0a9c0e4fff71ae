/*
 * Defines an effect whose skill is named in its data and checked while it is read, so a skill of
 * another slot is refused at load instead of surfacing when the effect is applied.
 */
#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/SkillDescription.h"

namespace effects {

// The target gains that passive skill, unless it holds it already.
class LearnPassiveSkillEffect final : public GameEffect {
 public:
  // Points to a skill description this effect does not own; the field is required in the data.
  const skills::SkillDescription* skillDescription = nullptr;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("skillDescription", &LearnPassiveSkillEffect::skillDescription,
                    [](const engine::DataReader& value) {
                      const skills::SkillDescription* description = core::ReadSkillRef(value);
                      if (description->spellSlot != skills::SpellSlot::passive) value.Fail("the skill is not a passive one");
                      return description;
                    }),
    };
  }
};

}  // namespace effects
