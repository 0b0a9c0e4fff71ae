#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class LineRenderer;
class MethodTable;
}
namespace player {
class MobHealth;
class PlayerHealth;
}

namespace mobskills {

// A lasting beam from the mob's cast point to a fixed end, run by every client alike: each client
// hurts its own hero (and the master its bots) whenever one stands in it, at most once a tickTime
// each. The beam goes when its mob dies or goes back to its pool.
class MobSkillDeathRay final : public engine::Component {
 public:
  // The beam's reach round its line.
  static constexpr float kRadius = 1.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // Starts a beam towards endPoint on this client.
  void Cast(engine::Vector3 endPoint);
  void OnDespawned();

  int beamsCount() const;

 private:
  struct LastHit {
    engine::Ref<player::PlayerHealth> hero;
    float time = 0;
  };
  engine::Routine Casting(engine::Vector3 endPoint);
  void HitAlong(engine::Vector3 start, engine::Vector3 along);
  void TryHit(player::PlayerHealth* hero, engine::Vector3 start, engine::Vector3 along, float now);
  void Release(engine::Ref<engine::LineRenderer> beam);

  mobs::MobSkillValues values_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::vector<engine::Ref<engine::LineRenderer>> beams_;
  // When each hero this client hurts was last hit, so a standing hero is hit once a tickTime.
  std::vector<LastHit> lastHits_;
};

}  // namespace mobskills
