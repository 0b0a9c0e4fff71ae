#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace core {
struct LavaBotSettings;
}
namespace engine {
class MethodTable;
class PlayingSound;
}  // namespace engine

namespace skills {

class LavaBotVoidZone;

// A lava bot's stream: from its network creation it lights its segments one after another on
// every client; when the last one goes out, or when the bot dies and the stream is cut short, the
// master returns it to its pool 1.5 s later.
class LavaBotVoidZonesController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kDestroyDelay = 1.5f;
  static constexpr float kSoundFade = 1.0f;
  static void BindMethods(engine::MethodTable& t);

  // Template values: the segments in the order they light (at least one), and the tuning.
  void SetZones(std::vector<LavaBotVoidZone*> voidZones, const core::LavaBotSettings* lavaBotSettings);

  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Cuts the stream short on every client.
  void Interrupt();
  // Remote call, from the master.
  void InterruptRPC();

  bool isLaying() const { return isLaying_; }

 private:
  engine::Routine LayOut();
  engine::Routine DestroyLater();
  void OnLastZoneDisabled();
  void ResetZones();
  void FadeSound();

  std::vector<engine::Ref<LavaBotVoidZone>> voidZones_;
  const core::LavaBotSettings* lavaBotSettings_ = nullptr;
  engine::Ref<engine::PlayingSound> shootSound_;
  engine::Coroutine layOut_;
  engine::Coroutine destroyLater_;
  bool started_ = false;
  bool isLaying_ = false;
};

}  // namespace skills
