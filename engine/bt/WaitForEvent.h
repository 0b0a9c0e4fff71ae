#pragma once
#include <cstdint>
#include <string>

#include "engine/bt/ActionTask.h"

namespace engine::bt {

// Runs until the tree receives the event eventName, then succeeds. An event that arrived while the
// tree was enabled but before the task started counts once.
class WaitForEvent : public ActionTask {
 public:
  ~WaitForEvent() override;
  void Load(TaskReader& reader) override;
  void OnAwake() override;
  TaskStatus OnUpdate() override;
  void OnTreeComplete() override;

 private:
  std::string eventName_;
  std::uint64_t listener_ = 0;
  bool received_ = false;
};

}  // namespace engine::bt
