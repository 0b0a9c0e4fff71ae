#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace dungeon {

class ChestController;

// A hidden spot by a room's wall, made for the client whose hero has secret vision: invisible until
// that hero comes near. Pooled; the secrets of this client are listed together.
class BoundersSecret final : public engine::Component {
 public:
  static constexpr const char* kTemplate = "BoundersSecret";
  static void RegisterTemplate();
  static void BindMethods(engine::MethodTable& t);

  // Lists this secret (starting a new list when there is none), hidden.
  void Set();
  void Show();
  void Hide();
  bool isVisible() const { return isVisible_; }
  // This client's secrets; none before the first Set or after any secret went back to its pool.
  static const std::vector<engine::Ref<BoundersSecret>>* GetSecrets();

  void set_fx(engine::GameObject* fx) { fx_ = fx; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawn();

 private:
  void OnSceneChange();

  bool isVisible_ = false;
  engine::Ref<ChestController> chestController_;
  engine::Ref<engine::GameObject> fx_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
