#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// The options panel with its key rebinding page, over every panel of the safe area, and the
// brightness veil over the whole screen. Returns the options panel, or null when it did not build.
engine::GameObject* BuildOptionsPanel(engine::Transform* safeArea, engine::GameObject* screen);

}  // namespace scenes
