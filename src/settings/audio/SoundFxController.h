#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}

namespace settings {

// The sounds of one effect object's life: a start sound attached to it once per spawn, and a
// destroy sound left at its place when it goes back to its pool or is destroyed. A pooled local
// object starts a new life at every enabling, a networked one at every network creation.
class SoundFxController : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Authored with the effect; an empty name plays nothing.
  void Set(bool isPlayOnStart, std::string startSoundName, std::string destroySoundName);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();
  void OnDestroy() override;

  void PlayStartSound();

 private:
  void PlayDestroySound();

  bool isPlayOnStart_ = false;
  std::string startSoundName_;
  std::string destroySoundName_;
  bool startSoundPlayed_ = false;
  bool startPending_ = false;
};

}  // namespace settings
