#include "src/core/data/SkillDescription.h"

#include "engine/DataAssets.h"

namespace skills {

void SkillDescription::ReadFields(const engine::DataReader& reader) {
  name = reader.Required<std::string>("name");
  cd = reader.Required<double>("cd");
  if (cd < 0.0) reader.Fail("cd", "a cooldown is not negative");
}

}  // namespace skills
