#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class AgroController;
}

namespace mobai {

// Sets every hero's aggro on the mob to 0. Succeeds.
class ResetAgro : public engine::bt::ActionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::AgroController> agroController_;
};

}  // namespace mobai
