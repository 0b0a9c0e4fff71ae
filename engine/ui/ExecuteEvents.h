#pragma once
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// Finds on go or above it the first component implementing handler H.
class ExecuteEvents {
 public:
  template <class H>
  static H* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
      for (const auto& c : t->gameObject().components()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) return h;
      }
    }
    return nullptr;
  }
  // Every live component implementing H on the first object at or above go that has one.
  template <class H>
  static std::vector<H*> GetEventHandlers(GameObject* go) {
    std::vector<H*> handlers;
    for (Transform* t = go ? &go->transform() : nullptr; t && handlers.empty(); t = t->parent()) {
      for (const auto& c : t->gameObject().components()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
      }
    }
    return handlers;
  }
  template <class H>
  static GameObject* GetEventHandlerObject(GameObject* go) {
    H* h = GetEventHandler<H>(go);
    return h ? &dynamic_cast<Component*>(h)->gameObject() : nullptr;
  }
};

}  // namespace engine
