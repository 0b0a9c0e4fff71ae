/*
 * Builds objects, resolves their scene, toggles them, attaches components, and runs messages and
 * searches over them. The World makes each object and works out whether it is active; this code
 * changes the object's own flag or parent and then asks for a refresh. Scene membership is kept on
 * root objects, so a child's scene is found by climbing its parents. Messages go down the
 * transform tree, while searches walk the current context's whole World.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::CreateWith(std::string name, Transform* parent, std::unique_ptr<Component> transform,
                                   const ComponentClass& transformClass) {
  Context& ctx = Current();
  Scene& scene = parent ? parent->gameObject().scene() : ctx.scenes().sceneForNewObjects();
  GameObject& go = ctx.world().NewObject(name, &scene, std::move(transform), transformClass);
  if (parent) {
    go.transform_->SetParent(parent, false);
  } else {
    ctx.world().RefreshActivation(go);
  }
  return go;
}

Scene& GameObject::scene() const {
  // A child's own scene_ may be stale after its root moved, so only the root's is read.
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return *t->gameObject().scene_;
}

// Meant for a root: it edits the scenes' root lists and leaves descendants untouched, since
// scene() resolves them through this object.
void GameObject::MoveToScene(Scene& scene) {
  auto& roots = scene_->roots;
  roots.erase(std::remove(roots.begin(), roots.end(), transform_), roots.end());
  scene_ = &scene;
  scene.roots.push_back(transform_);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  transform_->OnChanged(Transform::Change::Hierarchy);
  world_->RefreshActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const ComponentClass& cls) {
  Component& c = *component;
  // The owner and class must be set before Activate, which may run code that uses them. The
  // reference c outlives the move because only the pointer changes hands.
  c.gameObject_ = this;
  c.class_ = &cls;
  components_.push_back(std::move(component));
  world_->Reshaped(c);
  if (activeInHierarchy_) world_->Activate(c);
  return c;
}

std::size_t GameObject::ChildCount() const { return transform_->children_.size(); }

GameObject& GameObject::ChildAt(std::size_t index) const { return transform_->children_[index]->gameObject(); }

GameObject* GameObject::ParentObject() const {
  return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

int GameObject::SendMessage(std::string_view method, std::span<const Value> args) {
  int called = 0;
  // The count is taken first, so components added by a handler miss this message; the second test
  // covers a list that shrinks meanwhile.
  for (std::size_t i = 0, n = components_.size(); i < n && i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.alive()) continue;
    try {
      called += c.componentClass().methods.Invoke(c, method, args);
    } catch (const std::exception& e) {
      // A handler that throws is logged and not counted, and the remaining components still get
      // the message.
      Log::Exception(e);
    }
  }
  return called;
}

int GameObject::BroadcastMessage(std::string_view method, std::span<const Value> args) {
  int called = SendMessage(method, args);
  for (std::size_t i = 0; i < transform_->children_.size(); ++i) {
    called += transform_->children_[i]->gameObject().BroadcastMessage(method, args);
  }
  return called;
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  Current().world().ForEachObject([&](GameObject& go) {
    // The callback cannot stop the walk, so the found test is what keeps the first match.
    if (!found && go.activeInHierarchy() && go.name_ == name) found = &go;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Current().world().ForEachObject([&](GameObject& go) {
    if (!found && go.activeInHierarchy() && go.tag_ == tag) found = &go;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  Current().world().ForEachObject([&](GameObject& go) {
    if (go.activeInHierarchy() && go.tag_ == tag) found.push_back(&go);
  });
  return found;
}

}  // namespace engine
