#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace player {

class Mutation;

// The mutation component classes by the names the assets give (GetMutationScriptName).
class MutationClasses {
 public:
  // The new component on the object, or none when no class has that name.
  static Mutation* Add(engine::GameObject& go, std::string_view className);
};

}  // namespace player
