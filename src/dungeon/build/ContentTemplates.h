#pragma once

namespace core {
struct LevelDefinition;
}

namespace dungeon {

// The templates of what the level's rooms hold: its traders, wells and chests, each with its
// shapes and its interaction zone.
void RegisterContentTemplates(const core::LevelDefinition& level);
// The caged characters of the hostages map: the vendors and the portal master, whom the hub shows too.
void RegisterHostageTemplates();

}  // namespace dungeon
