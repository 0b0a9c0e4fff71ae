#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {

// The mesh-combining facility, as a stand-in: the window draws each shape on its own, so combining
// has nothing to merge and reports at once, with a combine time of zero seconds.
class MeshCombiner final : public Component {
 public:
  // Called when a combine finishes; one listener, replaced by the next.
  void set_onCombiningReady(std::function<void()> onReady) { onReady_ = std::move(onReady); }
  void CombineAll();
  // Seconds the last combine took.
  float combineTime() const { return combineTime_; }

 private:
  std::function<void()> onReady_;
  float combineTime_ = 0;
};

}  // namespace engine
