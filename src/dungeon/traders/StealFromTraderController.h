#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
}

namespace dungeon {

class TraderController;

// The trigger volume under a trader within which the thief's tool reaches that trader: it tells
// the local hero's item owner when the hero steps in and out.
class StealFromTraderController final : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool IsLocalHero(const engine::GameObject& go);
  void Publish(bool canSteal);

  engine::Ref<engine::GameObject> curPlayer_;
  engine::Ref<TraderController> traderController_;
};

}  // namespace dungeon
