#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace devtools {

// Four fingers held for a second on an allowed device open the debug console.
class LunarConsoleShow final : public engine::Component {
 public:
  static constexpr int kFingers = 4;
  static constexpr float kHoldTime = 1.0f;

  void Awake() override;
  void Update() override;

  const std::vector<std::string>& deviceIds() const { return deviceIds_; }
  float totalTime() const { return totalTime_; }

 private:
  std::vector<std::string> deviceIds_;
  float totalTime_ = 0;
};

// The scene's debug-console actions and opening gesture, while the developer setting is on.
void AddDebugConsoleTools();

}  // namespace devtools
