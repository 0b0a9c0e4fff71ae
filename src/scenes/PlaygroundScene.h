#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// The developer's playground over its game scene: a wide walled floor with its navigation mesh, the
// hero's start in its southern half, one boss room in the northern half, the mode's label on the
// HUD and the playground level that owns them.
void BuildPlaygroundLevel(engine::GameObject& heroStart, engine::Transform* hudSafeArea);

}  // namespace scenes
