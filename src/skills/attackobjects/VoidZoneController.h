#pragma once
#include <map>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobskills/MobVoidData.h"

namespace engine {
class GameObject;
class SphereCollider;
}
namespace effects {
class BuffBase;
}
namespace settings {
class ParticleController;
class WhaitAndDestroyFx;
}

namespace skills {

class DestroyAfterTime;

// A networked zone that keeps its buff on every hero standing in it for as long as the hero stays:
// each client buffs only what it owns (its hero, the master its bots). Active, its sphere trigger on
// and its danger listed for bots, from network creation until its lifetime ends.
class VoidZoneController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr int kHeroLayer = 9;

  // Template values: the buff kept on those inside; with isSingleBuff it waits until the target
  // runs no buff of that name, and a target that leaves first gets nothing.
  void SetBuff(const effects::BuffBase* damageBuff, bool isSingleBuff) {
    damageBuff_ = damageBuff;
    isSingleBuff_ = isSingleBuff;
  }
  // The zone's particles, played from its creation for disableParticleTime seconds.
  void SetParticles(settings::ParticleController* particles, float disableParticleTime);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void EanbleVoidZone();
  void DisableVoidZone();
  void RemoveBuffs();
  bool isActive() const { return active_; }

 private:
  engine::Routine WaitUntilFree(engine::Ref<engine::GameObject> target);
  void OnHoleDestroy();
  void StopWait(const engine::GameObject& target);
  bool Owns(const engine::GameObject& go) const;
  void Apply(engine::GameObject& target);

  const effects::BuffBase* damageBuff_ = nullptr;
  bool isSingleBuff_ = false;
  engine::Ref<settings::ParticleController> particleController_;
  float disableParticleTime_ = 0;
  engine::Ref<engine::SphereCollider> collider_;
  // The lifetime whose end switches the zone off: its own or a parent's DestroyAfterTime, else its
  // WhaitAndDestroyFx.
  engine::Ref<DestroyAfterTime> destroyAfterTime_;
  engine::Ref<settings::WhaitAndDestroyFx> whaitAndDestroyFx_;
  std::map<const engine::GameObject*, std::weak_ptr<effects::BuffBase>> playersBuffs_;
  // The latest wait of each target that entered; an exit stops only the leaver's (stopping one
  // that has ended does nothing).
  std::map<const engine::GameObject*, engine::Coroutine> waits_;
  mobskills::MobVoidData voidData_;
  bool active_ = false;
};

}  // namespace skills
