#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class MethodTable;
class PlayingSound;
}  // namespace engine
namespace player {
class Health;
class MobHealth;
}  // namespace player
namespace realtime {
struct RoomPlayer;
}

namespace mobskills {

// A boss's voice: its appear line when its entrance ends, a line when its health first falls to
// half and to a tenth, and its death line. The master decides when a line is due and sends
// "StartSound" to the whole room; every client stops the boss's line and plays the new one at its
// main camera. The members of the family add their skill lines, sent the same way.
class BossVoice : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  struct Lines {
    std::string appearVoice;
    std::string middleHpVoice;
    float middleHpPercent = 0.5f;
    std::string lowHpVoice;
    float lowHpPercent = 0.1f;
    std::string deathVoice;
  };

  static void BindMethods(engine::MethodTable& t);

  // Authored with the boss.
  void SetLines(Lines lines) { lines_ = std::move(lines); }
  const Lines& lines() const { return lines_; }
  engine::PlayingSound* curVoice() const { return curVoice_.get(); }
  bool isMiddleHpPhraseSaid() const { return isMiddleHpPhraseSaid_; }
  bool isLowHpPhraseSaid() const { return isLowHpPhraseSaid_; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Remote call, from the master.
  void StartSound(const std::string& soundName);

 protected:
  // Master: the line to the whole room.
  void Send(const std::string& line);
  // Whether an empty name still stops the line that plays.
  virtual bool PlaysEmptyName() const { return false; }

 private:
  void OnBossEndAppear(engine::GameObject* const& boss);
  void OnMasterChanged(const realtime::RoomPlayer& master);
  void HookHealth();
  void OnHpChange(int health);
  void OnDie(player::Health* health, engine::Vector3 force);
  void RemoveHealthHandlers();
  void PlayAtCamera(const std::string& soundName);

  Lines lines_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t hpHandler_ = 0;
  std::uint64_t dieHandler_ = 0;
  engine::Ref<engine::PlayingSound> curVoice_;
  bool isMiddleHpPhraseSaid_ = false;
  bool isLowHpPhraseSaid_ = false;
  core::Subscriptions subs_;
};

}  // namespace mobskills
