#pragma once

namespace core {
struct LevelDefinition;
}
namespace engine {
class GameObject;
}

namespace dungeon {

class VendorInteract;
class VendorTrigger;

// A character's interaction zone: its use runs finish, walking out runs exit.
struct Zone {
  VendorTrigger* finish = nullptr;
  VendorTrigger* exit = nullptr;
  VendorInteract* interact = nullptr;
  engine::GameObject* prompt = nullptr;
};
// The local hero's interaction zone under go, with its prompt of that term.
Zone AddZone(engine::GameObject& go, const char* promptTerm);

// The templates of what the level's rooms hold: its traders, wells and chests, each with its
// shapes and its interaction zone.
void RegisterContentTemplates(const core::LevelDefinition& level);
// The caged characters of the hostages map: the vendors and the portal master, whom the hub shows too.
void RegisterHostageTemplates();

}  // namespace dungeon
