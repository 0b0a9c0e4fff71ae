#pragma once
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}

namespace player {

// A pooled effect or text spawned at a point with no rotation, carried under the hero and taken
// back by its pool after that many seconds; none when no template has the name.
engine::GameObject* SpawnPooledOnHero(engine::Transform& hero, std::string_view templateName, engine::Vector3 at, float seconds);

}  // namespace player
