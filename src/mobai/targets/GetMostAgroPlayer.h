#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class AgroController;
class MobController;
}

namespace mobai {

// Targets the hero with the most threat (the boss rule on a boss or on an arena); clears the target
// and fails when there is none.
class GetMostAgroPlayer : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<mobs::AgroController> agro_;
  engine::bt::SharedObject target_;
  engine::bt::SharedBool isBoss_;
};

}  // namespace mobai
