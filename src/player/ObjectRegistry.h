#pragma once
#include <unordered_map>

namespace engine {
class GameObject;
}

namespace player {

// The client's map from scene object to its one T, for the static lookups hits make; entries live
// exactly as long as their component.
template <class T>
class ObjectRegistry {
 public:
  T* Find(const engine::GameObject* go) const {
    if (!go) return nullptr;
    auto it = map_.find(go);
    return it == map_.end() ? nullptr : it->second;
  }
  // Keeps the first registration of an object.
  void Add(const engine::GameObject& go, T& component) { map_.try_emplace(&go, &component); }
  void Remove(const engine::GameObject& go, const T& component) {
    auto it = map_.find(&go);
    if (it != map_.end() && it->second == &component) map_.erase(it);
  }

 private:
  std::unordered_map<const engine::GameObject*, T*> map_;
};

}  // namespace player
