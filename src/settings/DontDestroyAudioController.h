#pragma once
#include "engine/Component.h"

namespace settings {

// The scene-surviving audio controller: the newest loading scene's one replaces the last. It applies
// the player's sound on/off choice ("SoundsOn") when it wakes.
class DontDestroyAudioController final : public engine::Component {
 public:
  static constexpr const char* kSoundsOnKey = "SoundsOn";

  // Destroys the persistent controller's object, when there is one, and clears the slot.
  static void DestroyLastManager();

  void Awake() override;
};

}  // namespace settings
