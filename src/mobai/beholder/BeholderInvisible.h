#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class BeholderInvisController;
}

namespace mobai {

// Hides the beholder on every client and notes when.
class BeholderInvisible : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;

 private:
  engine::bt::SharedFloat curInvisTime_;
  engine::Ref<mobskills::BeholderInvisController> controller_;
};

// Holds its branch until the beholder has been hidden invisibleTime seconds, then shows it.
class BeholderVisible : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine WaitAndShow();

  engine::bt::SharedFloat invisibleTime_;
  engine::bt::SharedFloat curInvisTime_;
  engine::Ref<mobskills::BeholderInvisController> controller_;
  bool isRun_ = false;
};

}  // namespace mobai
