#pragma once

namespace engine {
class Transform;
}
namespace player {
class Health;
}

namespace scenes {

// The tutorial level's missions and their list on the HUD: past the wall, lives and the dummy
// first; then the crates and a time to hold out; then the jinn.
struct TutorialMissions {
  // The crates' views, the same on every client.
  static constexpr int kFirstCrateViewId = 955;
  static constexpr int kCrateHp = 300;

  static void Build(engine::Transform* safeArea, player::Health* dummy);
};

}  // namespace scenes
