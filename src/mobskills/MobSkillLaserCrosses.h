#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/LaserCross.h"

namespace engine {
class LineRenderer;
class MethodTable;
class PlayingSound;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// A boss fills its arena with volleys of laser crosses at seeded points round the arena's middle:
// every client draws the same points from the master's seed, each cross aims, blasts and fades, and
// the master is called back once the last cross of the last volley has faded.
class MobSkillLaserCrosses final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kMinDirection = 1e-5f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values);
  void SetMaterials(engine::Color charge, engine::Color explode);
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss hits with its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Master only: onComplete runs once the cast is over.
  void Cast(std::function<void()> onComplete);
  void CastLaserCrossesRPC(std::uint8_t seed);

  // The volley's cross points round center, in drawing order, from a generator the next volley's
  // seed has been drawn from already.
  static std::vector<engine::Vector3> Points(engine::Rng& rng, engine::Vector3 center, int count, float radius);

  // The rays of the most recent cross still shown.
  const std::vector<engine::Ref<engine::LineRenderer>>& allRays() const { return allRays_; }
  int castNumber() const { return castNumber_; }
  int crossesShown() const { return crossesShown_; }

 private:
  void CastRays();
  engine::Routine Spawning(engine::Rng rng);
  engine::Routine Crossing(engine::Vector3 at, bool last);
  engine::Routine NextVolley();
  void VolleyEnded();

  mobs::MobSkillValues values_;
  LaserCross::Look look_;
  engine::Ref<mobs::MobController> mobController_;
  std::function<void()> onComplete_;
  std::uint8_t seed_ = 0;
  int castNumber_ = 0;
  int crossesShown_ = 0;
  std::vector<engine::Ref<engine::LineRenderer>> allRays_;
};

}  // namespace mobskills
