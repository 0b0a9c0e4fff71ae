#pragma once
#include <string>

namespace engine {
class DataReader;
}

namespace skills {

// The data asset of a skill, known by its asset name.
class SkillDescription {
 public:
  virtual ~SkillDescription() = default;

  std::string name;
  double cd = 0.0;  // cooldown in seconds

  // Fills the fields shared by every skill description.
  void ReadFields(const engine::DataReader& reader);
};

}  // namespace skills
