#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class SphereCollider;
}  // namespace engine

namespace skills {

// A web's range test for this client's own hero: while active it reports the hero coming within
// the sphere's radius (three-dimensional distance) once, and its leaving once.
class SpiderWebPlayerCollider final : public engine::Component {
 public:
  using Listener = std::function<void(engine::GameObject&)>;

  // Set by the web.
  void SetOnPlayerEnter(Listener listener) { onPlayerEnter_ = std::move(listener); }
  void SetOnPlayerExit(Listener listener) { onPlayerExit_ = std::move(listener); }

  void Awake() override;
  void Update() override;

  // Forgets the hero in range and starts testing.
  void Activate();
  // Stops testing; the hero in range stays remembered until the next Activate.
  void Deactivate() { isActive_ = false; }

  bool isActive() const { return isActive_; }
  const engine::GameObject* playerInRange() const { return playerInRange_.get(); }

 private:
  Listener onPlayerEnter_;
  Listener onPlayerExit_;
  engine::Ref<engine::SphereCollider> sphereCollider_;
  engine::Ref<engine::GameObject> playerInRange_;
  bool isActive_ = false;
};

}  // namespace skills
