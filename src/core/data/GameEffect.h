#pragma once
#include <any>
#include <string>

namespace engine {
class GameObject;
}

namespace effects {

// A data-driven effect asset, known by its asset name; effectName is its key (level-up pool, run
// save, lock flag "_locked") and effectDescription the term of its description. The asset is
// shared: Apply runs on it for every application.
class GameEffect {
 public:
  virtual ~GameEffect() = default;

  std::string name;
  std::string effectName;
  std::string effectDescription;

  // affectingObject and owner are null for perks and items; data's shape depends on the caller.
  // The base does nothing.
  virtual void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                     engine::GameObject* owner, const std::any& data) const;
};

}  // namespace effects
