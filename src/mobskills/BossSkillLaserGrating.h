#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class LineRenderer;
class MethodTable;
class PlayingSound;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// A boss sweeps its arena with waves of parallel laser lines at a seeded angle, one gap in each
// wave: each line aims thin, then blasts wide in turn, hurting the first hero it meets that this
// client hurts. Every client draws the same waves from the master's seed; the master is called
// back once the last line of the last wave has faded.
class BossSkillLaserGrating final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kLineHeight = 1.5f;
  static constexpr float kReach = 100.0f;
  static constexpr float kAimWidth = 0.1f;
  static constexpr float kRadius = 1.0f;
  static constexpr const char* kAimSound = "spiderBotLaserAim";
  static constexpr const char* kShootSound = "spiderBotLazerShoot";

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  void SetMaterials(engine::Color charge, engine::Color explode) {
    rayChargeMaterial_ = charge;
    rayExplodeMaterial_ = explode;
  }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss hits with its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Master only: onComplete runs once the cast is over.
  void Cast(std::function<void()> onComplete);
  void CastLaserGradingRPC(std::uint8_t seed);

  // The cursor stops of one wave from a to b: lasersDistance apart while length remains, and the
  // step that is left empty.
  struct Layout {
    std::vector<engine::Vector3> stops;
    int gap = 0;
  };
  static Layout LayOut(engine::Vector3 a, engine::Vector3 b, float lasersDistance, engine::Rng& rng);

  const std::vector<engine::Ref<engine::LineRenderer>>& allRays() const { return allRays_; }
  int curCastNumber() const { return curCastNumber_; }

 private:
  struct Wave {
    std::vector<engine::Ref<engine::LineRenderer>> lines;
    std::vector<engine::Ref<engine::PlayingSound>> aimSounds;
  };
  void CastRays();
  engine::Routine Spawning(engine::Rng rng, float angle);
  engine::Routine WaitAndBlast(Wave wave);
  engine::Routine RayFading(engine::Ref<engine::LineRenderer> line, bool last);
  void WaveEnded();
  void Release(engine::LineRenderer& line);

  mobs::MobSkillValues values_;
  engine::Color rayChargeMaterial_{1.0f, 0.35f, 0.3f, 0.6f};
  engine::Color rayExplodeMaterial_{1.0f, 0.15f, 0.1f, 1.0f};
  engine::Ref<mobs::MobController> mobController_;
  std::function<void()> onComplete_;
  std::uint8_t seed_ = 0;
  int curCastNumber_ = 0;
  std::vector<engine::Ref<engine::LineRenderer>> allRays_;
};

}  // namespace mobskills
