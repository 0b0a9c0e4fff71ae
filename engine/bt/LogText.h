#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine::bt {

// Writes text to the engine log (as an error with logError) and succeeds.
class LogText : public ActionTask {
 public:
  void Load(TaskReader& reader) override;
  TaskStatus OnUpdate() override;

 private:
  SharedString text_;
  bool logError_ = false;
};

}  // namespace engine::bt
