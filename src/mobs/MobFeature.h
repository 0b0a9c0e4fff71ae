#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/GameObject.h"
#include "src/core/pools/PoolsManager.h"

namespace realtime {
class NetworkView;
}

namespace mobs {

class MobController;

// The base of an elite mob's features; the feature data add one to the mob and run it. The mob's
// FeaturesController lets one feature act at a time: the active one holds a token it hands on.
class MobFeature : public engine::Component {
 public:
  // Binds the feature to the mob's network view and controller, then starts it.
  virtual void Run();
  // Master, each frame in combat: the token for the features after this one; a busy feature
  // returns itself.
  virtual MobFeature* UpdateState(MobFeature* activeFeature);
  // Ends what the feature runs before it is taken off.
  virtual void Stop() {}

  // The navigation mesh's point within 1 unit, else its closest edge, else the point itself.
  static engine::Vector3 GetNearestPoint(engine::Vector3 point);

  realtime::NetworkView* networkView() const { return networkView_.get(); }
  MobController* mobController() const { return mobController_.get(); }

 protected:
  // The world chosen for the run, whose number scales the features' damage.
  static int CurrentWorldNumber();
  // Counts the cooldown down by the frame; ready once it ran out while no feature acts, on the master.
  static bool TickCooldown(float& currentCd, const MobFeature* activeFeature);
  // The hero the mob's tree chases, when it is within distance.
  engine::GameObject* TargetWithin(float distance) const;
  // The mob's damage in the modes that set it; in expedition and trials, one tick's share of it.
  static int ZoneTickDamage(int damage, float duration, float damageDelay);
  // A feature's packed coordinate back in world units.
  static engine::Vector3 Unpacked(std::int32_t x, std::int32_t z);
  // How far from the mob, on each axis, the zones and time bombs are set.
  static constexpr float kAroundMob = 20.0f;
  // count points drawn within kAroundMob of the mob on both axes, snapped to the navigation mesh and packed.
  struct PackedPoints {
    std::vector<std::int32_t> x;
    std::vector<std::int32_t> z;
  };
  PackedPoints PointsAroundMob(int count) const;
  // The points of a call; a pair of lists of unequal length is logged and read to the shorter.
  static std::vector<engine::Vector3> Unpacked(const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& z);
  // A pooled attack object at the point, unturned; nullptr (logged, the object given back) when the
  // template makes none of that kind.
  template <class Kind>
  static Kind* SpawnAttack(const std::string& templateName, engine::Vector3 at) {
    engine::GameObject* go = core::PoolsManager::Inst(templateName, at, engine::Quaternion(1, 0, 0, 0));
    if (!go) return nullptr;
    if (auto* kind = go->GetComponent<Kind>()) return kind;
    LogNotAttack(templateName);
    core::PoolsManager::Despawn(go);
    return nullptr;
  }

 private:
  static void LogNotAttack(const std::string& templateName);

  engine::Ref<realtime::NetworkView> networkView_;
  engine::Ref<MobController> mobController_;
};

}  // namespace mobs
