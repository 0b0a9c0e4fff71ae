#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: its name, build index and root objects in sibling order.
struct Scene {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool isLoaded = false;
  bool building = false;  // its builder runs: the objects wake together when it ends
  std::vector<Transform*> roots;

  int rootCount() const { return static_cast<int>(roots.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
};

}  // namespace engine
