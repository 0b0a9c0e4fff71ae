#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr const char* kLavaStream = "LavaStream";

// The lava bot's stream: a row of burning segments ahead of where it is created.
void BuildLavaStream(engine::GameObject& go);
// Registers the stream in the current context.
void RegisterLavaStreamTemplates();

}  // namespace scenes
