#pragma once
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "src/modes/timemode/TimeModeController.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// An offline time-mode run on one open floor: the local hero at the origin, the live-mob
// registry, the time mode's controller with one map, and mob templates for the areas and the
// elites ("TestElite").
class TimeModeLevelFixture {
 public:
  static constexpr const char* kElite = "TestElite";

  TimeModeLevelFixture();

  modes::TimeModeController& controller() { return *controller_; }
  engine::GameObject& hero() { return *hero_; }
  // A constant area with its wave area at that point, once both stand.
  void AddAreaAt(engine::Vector3 at);
  // A living mob of the template at that point.
  engine::GameObject& MobAt(const char* templateName, engine::Vector3 at);

  TestWorld world;
  engine::ContextScope scope{world.client(0)};

 private:
  modes::TimeModeController* controller_ = nullptr;
  engine::GameObject* hero_ = nullptr;
  int areas_ = 0;
};

}  // namespace testing_support
