#pragma once

namespace engine {
class GameObject;
}

namespace dungeon {

struct HostageCageData;

// The flash a freed hostage leaves with.
inline constexpr const char* kHostageTeleportEffect = "HostageTeleportFx";

// A cage calling in data's guards after its delays; without data it calls none.
void BuildHostageCage(engine::GameObject& go, const HostageCageData* data);

// The hostage cage with its cinematic, the mark of a hostage room and a freed hostage's flash.
void RegisterCageTemplates();

}  // namespace dungeon
