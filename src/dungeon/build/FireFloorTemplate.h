#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace dungeon {

// The fire floor's figure: 16 columns of 16 tiles, each with its warning glow, its fire and its
// box trigger, under a FireFloor that owns them.
void BuildFireFloor(engine::GameObject& go);
// Registers the level's fire floor under its name, once.
void RegisterFireFloorTemplate(const std::string& name);

}  // namespace dungeon
