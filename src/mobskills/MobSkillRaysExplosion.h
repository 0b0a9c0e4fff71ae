#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/LaserCross.h"
#include "src/mobskills/MobRayData.h"

namespace engine {
class LineRenderer;
class MethodTable;
class PlayingSound;
}
namespace player {
class MobHealth;
}

namespace mobskills {

// A mob that bursts into a laser cross when it dies: every client fires it from the corpse by
// itself, once a life, and lists its rays as dangers for the bots until they blast.
class MobSkillRaysExplosion final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values);
  void SetMaterials(engine::Color charge, engine::Color explode);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  bool isRun() const { return isRun_; }
  const std::vector<engine::Ref<engine::LineRenderer>>& lineRenderers() const { return lineRenderers_; }
  int raysCount() const { return raysCount_; }
  // The burst's danger records still listed.
  int listedRays() const { return listed_; }

 private:
  void OnMobDie(player::MobHealth* mob);
  engine::Routine Blasting();
  void Unlist();

  mobs::MobSkillValues values_;
  LaserCross::Look look_;
  int raysCount_ = LaserCross::kMaxRays;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t dieSlot_ = 0;
  std::vector<engine::Ref<engine::LineRenderer>> lineRenderers_;
  engine::Ref<engine::PlayingSound> sound_;
  bool isRun_ = false;
  std::array<MobRayData, LaserCross::kMaxRays> raysData_{};
  int listed_ = 0;
};

}  // namespace mobskills
