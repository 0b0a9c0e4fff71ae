#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobCastRay;
}

namespace mobai {

// Aims the spider bot's ray along its facing from castPointGO (else its ground position at 1.8):
// to the first wall or floor within reach, else 50 ahead; the ray skill fires it. Writes
// lastTimeCast and succeeds; without the skill it fails.
class CastSpiderBotRay : public engine::bt::ActionTask {
 public:
  static constexpr float kHeight = 1.8f;
  static constexpr float kReach = 1000.0f;
  static constexpr float kMissLength = 50.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobCastRay> skill_;
  engine::bt::SharedObject castPointGO_;
  engine::bt::SharedFloat lastTimeCast_;
};

}  // namespace mobai
