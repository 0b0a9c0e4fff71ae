#include "src/core/data/SkillDescription.h"

#include <utility>

#include "engine/DataAssets.h"

namespace skills {

void SkillDescription::ReadFields(const engine::DataReader& reader) {
  name = reader.Required<std::string>("name");
  cd = reader.Optional<double>("cd", cd);
  if (cd < 0.0) reader.Fail("cd", "a cooldown is not negative");
  const auto slot = reader.Optional<std::int32_t>("spellSlot", static_cast<std::int32_t>(spellSlot));
  if (slot < 0 || slot > static_cast<std::int32_t>(SpellSlot::item)) reader.Fail("spellSlot", "expected 0 to 5");
  spellSlot = static_cast<SpellSlot>(slot);
  castTime = reader.Optional<float>("castTime", castTime);
  secondResCost = reader.Optional<std::int32_t>("secondResCost", secondResCost);
  resourceCost = reader.Optional<std::int32_t>("resourceCost", resourceCost);
  castDuration = reader.Optional<float>("castDuration", castDuration);
  isNeedAutoAnimation = reader.Optional<bool>("isNeedAutoAnimation", isNeedAutoAnimation);
  icon = reader.Optional<std::string>("icon", icon);
  if (secondResCost < 0) reader.Fail("secondResCost", "a mana cost is not negative");
  for (auto [key, field] : {std::pair{"explodeAreaRadius", &explodeAreaRadius}, std::pair{"explodeAreaForce", &explodeAreaForce},
                            std::pair{"explodeAreaPeaceRadius", &explodeAreaPeaceRadius},
                            std::pair{"explodeAreaPeaceForce", &explodeAreaPeaceForce}}) {
    *field = reader.Optional<float>(key, *field);
    if (*field < 0.0f) reader.Fail(key, "a destruction radius or force is not negative");
  }
}

}  // namespace skills
