#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/ComponentClass.h"
#include "engine/Object.h"
#include "engine/Value.h"

namespace engine {

class Component;
class Transform;
class World;
struct Scene;

// A named object in a scene, with a transform and components.
class GameObject final : public Object {
 public:
  // A new active object at the root of the active scene, or under parent (local position zero).
  // TransformT replaces the plain transform (the UI's rect transform).
  template <class TransformT = Transform>
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr) {
    return CreateWith(std::move(name), parent, std::make_unique<TransformT>(), ComponentClass::Of<TransformT>());
  }
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  Transform& transform() const { return *transform_; }
  Scene& scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Destroy was called: the object lives to the frame's end, but layouts leave it out at once.
  bool destroyQueued() const { return destroyQueued_; }
  void SetActive(bool active);

  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  // Calls the named method on every component of this object that has one taking these arguments
  // (disabled components too). Returns how many methods ran.
  int SendMessage(std::string_view method, std::span<const Value> args = {});
  template <class... A>
  int SendMessage(std::string_view method, A&&... args) {
    const Value values[] = {Value(std::forward<A>(args))...};
    return SendMessage(method, std::span<const Value>(values, sizeof...(A)));
  }
  // SendMessage on this object and on every descendant.
  int BroadcastMessage(std::string_view method, std::span<const Value> args = {});

  // The first active object with that name, tag, or every active object with the tag.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  friend class Template;
  friend void DontDestroyOnLoad(GameObject& go);
  friend class SceneManager;

  GameObject(World& world, std::string name);
  static GameObject& CreateWith(std::string name, Transform* parent, std::unique_ptr<Component> transform,
                                const ComponentClass& transformClass);
  void MoveToScene(Scene& scene);
  Component& Attach(std::unique_ptr<Component> component, const ComponentClass& cls);
  template <class T>
  static void Collect(const GameObject& go, std::vector<T*>& out, bool includeInactive);
  std::size_t ChildCount() const;
  GameObject& ChildAt(std::size_t index) const;
  GameObject* ParentObject() const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool building_ = false;  // built from a template: lifecycle waits until the build ends
  bool destroying_ = false;
  bool destroyQueued_ = false;
  Scene* scene_ = nullptr;  // the scene of the root; children take their root's
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t worldIndex_ = 0;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  return static_cast<T&>(Attach(std::move(component), ComponentClass::Of<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->alive()) {
      if (auto* t = ComponentCast<T>(c.get())) return t;
    }
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (c->alive()) {
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
  }
}

template <class T>
void GameObject::Collect(const GameObject& go, std::vector<T*>& out, bool includeInactive) {
  if (!includeInactive && !go.activeInHierarchy()) return;
  go.GetComponents(out);
  for (std::size_t i = 0, n = go.ChildCount(); i < n; ++i) Collect(go.ChildAt(i), out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  Collect(*this, found, includeInactive);
  return found.empty() ? nullptr : found.front();
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  Collect(*this, out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->ParentObject()) {
    if (auto* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

}  // namespace engine

// Most users of an object reach its transform.
#include "engine/Transform.h"
