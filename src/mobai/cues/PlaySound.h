#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}

namespace mobai {

// Plays soundName at the mob on every client (one call to all); with isPlayOnes only once in the
// tree's life, however often the task runs. Succeeds.
class PlaySound : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString soundName_;
  bool isPlayOnes_ = false;
  engine::Ref<mobs::MobController> mobController_;
  bool isPlayed_ = false;
};

}  // namespace mobai
