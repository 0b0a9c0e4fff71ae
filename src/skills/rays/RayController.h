#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace realtime {
class NetworkView;
}
namespace player {
class Health;
}

namespace skills {

class PowerRaySkillDescription;
class SkillController;

// The networked beam of the power ray: it burns for castDuration while its caster cannot use other
// skills, ticks every tickDamage, and takes itself down through the network at the end. Only the
// client that owns the caster drives it; the other clients hold their copy until it goes.
class RayController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kDestructForce = 150.0f;
  static constexpr int kDestroyableLayer = 20;

  // Authored with the ray's template.
  struct Look {
    std::vector<int> hitLayers;
    std::vector<int> missingLayers;
    std::string soundName;
    float thicknessRay = 0.1f;
    // How high above the caster's feet the beam starts, following the caster on every client.
    float chestHeight = 1.4f;
  };
  // What the skill sets on every client before Run.
  struct Params {
    realtime::NetworkView* ownerView = nullptr;
    std::int32_t damage = 0;
    std::int32_t addDamage = 0;
    float damageCoef = 0;
    float tickDamage = 0;
    float castDuration = 0;
    const PowerRaySkillDescription* skillDescription = nullptr;
  };

  static void BindMethods(engine::MethodTable& t);
  void SetLook(Look look);
  const Look& look() const { return look_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void LateUpdate() override;
  void OnDestroy() override;

  void Set(const Params& params);
  void Run();

  void PlaySound();
  // On the master only; ids that no longer resolve are skipped.
  void Damage(const std::vector<std::int32_t>& viewIds, std::int32_t damage, engine::Vector3 force);
  void DestructObject(std::int32_t viewId, engine::Vector3 normal);

  // The object's view id when the ray may hit it, else -1.
  std::int32_t GetHitObjectViewId(const engine::GameObject& object) const;
  void TryDestroyObject(const engine::GameObject& object, engine::Vector3 normal);
  // The view ids the ray touches this tick: it collects none, so the beam itself deals no damage.
  const std::vector<std::int32_t>& GetHittedObjectsViewIds();

  // Emitted once on the caster's client when the ray ends, however it ends.
  engine::Signal<RayController*>& onRayFinish() { return onRayFinish_; }

  bool isRun() const { return isRun_; }
  float castDuration() const { return castDuration_; }
  float tickDamage() const { return tickDamage_; }
  std::int32_t damage() const { return damage_; }
  std::int32_t addDamage() const { return addDamage_; }
  // Ticks of this run so far, on the caster's client.
  int ticks() const { return ticks_; }
  std::int32_t mask() const { return mask_; }
  engine::GameObject* ownerGo() const { return ownerGo_.get(); }

 private:
  engine::Routine Cast(double startTime);
  void Finish();
  void LeaveOwnerDeath();

  Look look_;
  engine::Ref<realtime::NetworkView> ownerView_;
  engine::Ref<realtime::NetworkView> mainView_;
  engine::Ref<engine::GameObject> ownerGo_;
  engine::Ref<player::Health> ownerHealth_;
  engine::Ref<SkillController> skillController_;
  const PowerRaySkillDescription* skillDescription_ = nullptr;
  std::int32_t damage_ = 0;
  std::int32_t addDamage_ = 0;
  float damageCoef_ = 0;
  float tickDamage_ = 0;
  float castDuration_ = 0;
  std::int32_t mask_ = 0;
  std::vector<std::int32_t> objectsViewIds_;
  std::uint64_t deathListener_ = 0;
  bool isRun_ = false;
  // The caster's client owes the skill one finish once Run has started the cast.
  bool finishOwed_ = false;
  int ticks_ = 0;
  engine::Signal<RayController*> onRayFinish_;
};

}  // namespace skills
