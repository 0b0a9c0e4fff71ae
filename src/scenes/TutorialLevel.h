#pragma once

#include "engine/Math.h"

namespace engine {
class Transform;
}
namespace settings {
class TrainingDummyController;
}

namespace scenes {

// The tutorial level's parts: the practice yard's wall, the trigger before the first mobs, the
// door before the boss and the training dummy, each drawn as the shape it is.
struct TutorialLevel {
  static constexpr const char* kBlockingWall = "TutorialBlockingWall";
  static constexpr const char* kMobsReachTrigger = "TutorialMobsReachTrigger";
  static constexpr const char* kBossDoor = "TutorBossDoor";
  static constexpr const char* kTrainingDummy = "TrainingDummy";
  // Seconds without a hit after which the dummy's count starts over.
  static constexpr float kDummyTimeToReset = 5.0f;

  // Registers what is not registered yet in the current context.
  static void RegisterTemplates();
  // A dummy at that point with its read-out in the HUD's safe area; none when it cannot be made.
  static settings::TrainingDummyController* PlaceTrainingDummy(engine::Vector3 at, engine::Transform* safeArea);
  // The parts in the tutorial room, around its spawn at the origin; the jinn stays closed until
  // a level-up perk is chosen.
  static void Build(engine::Transform* safeArea);
};

}  // namespace scenes
