/*
 * Reads and checks the fields that skill descriptions have in common, and tells which keys belong
 * to that common set.
 */
#include "src/core/data/SkillDescription.h"

#include <utility>

#include "engine/DataAssets.h"

namespace skills {

SpellSlot ReadSpellSlot(const engine::DataReader& value) {
  const auto slot = value.As<std::int32_t>();
  // Checked before the cast, since a number outside the enumerators would name no slot: 5 is item,
  // 6 fails.
  if (slot < 0 || slot > static_cast<std::int32_t>(SpellSlot::item)) value.Fail("expected 0 to 5");
  return static_cast<SpellSlot>(slot);
}

void SkillDescription::ReadFields(const engine::DataReader& reader) {
  CommonFields().Read(reader, *this);
  // The checks run after the whole table is read, so they also cover defaults; zero passes.
  if (cd < 0.0) reader.Fail("cd", "a cooldown is not negative");
  if (secondResCost < 0) reader.Fail("secondResCost", "a mana cost is not negative");
  for (auto [key, field] : {std::pair{"explodeAreaRadius", explodeAreaRadius}, std::pair{"explodeAreaForce", explodeAreaForce},
                            std::pair{"explodeAreaPeaceRadius", explodeAreaPeaceRadius},
                            std::pair{"explodeAreaPeaceForce", explodeAreaPeaceForce}}) {
    if (field < 0.0f) reader.Fail(key, "a destruction radius or force is not negative");
  }
}

bool SkillDescription::IsCommonField(std::string_view key) {
  // "kind" is not in the table because it picks the class and fills no field.
  bool known = key == "kind";
  CommonFields().ForEach([&](const auto& field) { known = known || field.name == key; });
  return known;
}

}  // namespace skills
