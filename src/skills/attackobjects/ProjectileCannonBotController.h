#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobskills/MobBombData.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace core {
struct CannonBotSettings;
}
namespace settings {
class FxQuality;
class ParticleController;
}  // namespace settings

namespace skills {

class ThrowingObjectController;

// A lobbed shell: while it flies it marks its drop point and lists it as a live bomb for the bot
// heroes to keep out of; where it lands it hurts each client's own hero (and the master's bots)
// within its damage distance, and the master removes it a little later, once every client has
// landed its own copy. The master names its damage once, for every client.
class ProjectileCannonBotController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "MobThrownShell";
  static constexpr float kRemoveDelay = 2.0f;  // seconds after the landing
  static constexpr float kBlastSeconds = 3.0f;
  // A landing dug into the floor blasts at this height.
  static constexpr float kFloorHeight = 0.25f;
  // A shell no landing removed goes this long after its creation.
  static constexpr float kNetworkTimeOut = 10.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template; a settings asset, when given, overrides the looks and numbers.
  struct Look {
    std::string shootSound;
    std::string exlodeSound;
    std::string alertZone;    // pooled, at the drop point
    std::string explosionFx;  // pooled
    int projectileDamage = 80;
    float damageDistance = 3;
    float lifeTime = 10;  // seconds from the throw
    engine::GameObject* model = nullptr;
    settings::FxQuality* fxQuality = nullptr;
  };
  void Setup(ThrowingObjectController& thrower, Look look, const core::CannonBotSettings* settings = nullptr);

  // Master: the damage of the throw from the task's value, sent to every client.
  void SetDamage(int val);
  // Every client (master).
  void SetCannonDamage(std::int32_t val) { totalDamage_ = val; }

  int damage() const { return totalDamage_; }
  float radius() const { return look_.damageDistance; }
  engine::GameObject* alertZone() const { return alertZoneGo_.get(); }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  // Back to its pool: no longer a live bomb.
  void OnDespawned();

 private:
  void OnThrow();
  void OnLanded();
  void Explode(engine::Vector3 point, int damage);
  void HideFlight();
  void DespawnMarker();
  void Unlist();
  engine::Routine RemoveLater();
  engine::Routine CheckLifetime();
  engine::Routine NetworkTimeOut();

  engine::Ref<ThrowingObjectController> thrower_;
  Look look_;
  engine::Ref<engine::GameObject> model_;
  engine::Ref<settings::FxQuality> fxQuality_;
  engine::Ref<engine::GameObject> alertZoneGo_;
  engine::Ref<settings::ParticleController> particleController_;
  engine::Coroutine checkingLifiteme_{};
  mobskills::MobBombData bombData_;
  bool listed_ = false;
  std::uint64_t runListener_ = 0;
  std::uint64_t landedListener_ = 0;
  int totalDamage_ = 0;
};

}  // namespace skills
