/*
 * Declares a behaviour tree task that holds on to its mob's controller between runs, so that the
 * lookup is repeated only while the reference is empty.
 */
#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}

namespace mobai {

// Writes where the mob started. Succeeds.
class GetStartPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> controller_;
  engine::bt::SharedVector3 point_;
};

}  // namespace mobai
