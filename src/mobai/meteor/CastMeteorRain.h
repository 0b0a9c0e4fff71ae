#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class PlayerParams;
}

namespace mobai {

// Calls meteorsCount meteor zones down, meteorDelay apart, each where a living hero (a random one
// of them) will be preemptiveCoef seconds on; the series runs on by itself and the task succeeds at
// once. isMeteorRainActive is set while a series runs, and a second one does not start meanwhile.
class CastMeteorRain : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  // Where the next meteor falls: at the first registered hero (the own hero when none is), or with
  // some alive at a random living one, led by its speed along its heading; without any hero, at
  // the caster.
  engine::Vector3 AimPoint();

 private:
  engine::Routine Series();

  engine::bt::SharedInt meteorsCount_;
  engine::bt::SharedString meteor_;
  engine::bt::SharedInt meteorDamage_;
  engine::bt::SharedFloat meteorDelay_;
  engine::bt::SharedFloat preemptiveCoef_;
  engine::bt::SharedBool isMeteorRainActive_;

  engine::Ref<player::PlayerParams> params_;
  // Kept between aims, so that an aim allocates nothing.
  std::vector<engine::GameObject*> heroes_;
  std::vector<engine::GameObject*> living_;
};

}  // namespace mobai
