#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class GameObject;
}
namespace mobskills {
class BossSpawner;
}

namespace mobai {

// Lists the living heroes of the nearest boss room, in the room's order, as playersTargets and
// their number as playersCount (an empty list without a room). Succeeds.
class GetAllBossTargets : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObjectList playersTargets_;
  engine::bt::SharedInt playersCount_;
};

// Targets a living hero of the boss room nearest to the mob (found once), drawn uniformly from the
// mob's own generator so the game's shared stream stays put. Fails when none is left.
class GetBossesRandomTarget : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  std::vector<engine::GameObject*> alive_;  // reused by every draw
  engine::Ref<mobskills::BossSpawner> room_;
  bool roomLooked_ = false;
  engine::Rng rng_;
};

}  // namespace mobai
