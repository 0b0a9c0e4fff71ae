#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
class PlayingSound;
}  // namespace engine
namespace player {
class Health;
class MobHealth;
}  // namespace player

namespace settings {

// A boss's voice lines. The master decides when a line is due (the attacks, half and low health,
// death) and sends it to the whole room; every client plays it at its main camera. A health or
// death line is not cut short by an attack line.
class VelizarVoice final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  struct Lines {
    std::string appearVoice;
    std::string fireFloorVoice;
    std::string lazerCastVoice;
    std::string middleHpVoice;
    float middleHpPercent = 0.5f;
    std::string lowHpVoice;
    float lowHpPercent = 0.1f;
    std::string deathVoice;
  };

  static void BindMethods(engine::MethodTable& t);

  // Authored with the boss.
  void Set(Lines lines) { lines_ = std::move(lines); }
  engine::PlayingSound* curVoice() const { return curVoice_.get(); }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();
  void OnDestroy() override;

  // Master, from the boss's attack tasks.
  void StartFireFloorVoice();
  void StartLazerCastVoice();

  // Remote call, from the master.
  void StartSound(const std::string& soundName, bool isHighPrioritySound);

 private:
  void Send(const std::string& line, bool isHighPrioritySound);
  void OnHpChange(int health);
  void OnDie(player::Health* health, engine::Vector3 force);
  void RemoveHealthHandlers();

  Lines lines_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t hpHandler_ = 0;
  std::uint64_t dieHandler_ = 0;
  engine::Ref<engine::PlayingSound> curVoice_;
  bool isMiddleHpPhraseSaid_ = false;
  bool isLowHpPhraseSaid_ = false;
  bool isHighPriorityPharse_ = false;
};

}  // namespace settings
