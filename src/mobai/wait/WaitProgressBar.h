#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class Health;
}
namespace ui {
class ProgressBarController;
}

namespace mobai {

// Holds the tree until the object's progress bar is full or the object dies. An object without a
// bar is a fault of its template: logged, and the task fails.
class WaitProgressBar : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;
  void OnEnd() override { Unhook(); }

 private:
  void Unhook();

  engine::Ref<ui::ProgressBarController> bar_;
  engine::Ref<player::Health> health_;
  std::uint64_t filledHook_ = 0;
  std::uint64_t deathHook_ = 0;
  bool isComplete_ = false;
  bool noBar_ = false;
};

}  // namespace mobai
