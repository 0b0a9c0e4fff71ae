#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
}

namespace settings {

// The pick-up sounds of a collectable, played on the hero that took it: for its player only, or
// for the whole room through the collectable's view.
class ObjectPickUpSounder final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Authored with the collectable; an empty effect name plays only the pick-up sound.
  void Set(std::string soundPickUpName, std::string soundEffectName, bool onlyForMe);

  // The local player's hero took the collectable.
  void PlaySound(engine::GameObject& picker);
  void SetSounds(engine::GameObject& go);

  // Remote call: from the client whose hero goViewId is.
  void PlaySoundForAll(std::int32_t goViewId);

 private:
  std::string soundPickUpName_;
  std::string soundEffectName_;
  bool onlyForMe_ = true;
  engine::Ref<engine::GameObject> affectedObject_;
};

}  // namespace settings
