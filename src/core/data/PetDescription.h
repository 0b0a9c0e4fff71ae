#pragma once
#include <string>

namespace core {

// A pet the pet summon spawns.
class PetDescription {
 public:
  virtual ~PetDescription() = default;
  std::string prefab;  // template name
};

}  // namespace core
