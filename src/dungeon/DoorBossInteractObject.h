#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}
namespace player {
class PlayerInteractController;
}
namespace realtime {
class NetworkView;
}

namespace dungeon {

class Trigger;

// The zone in front of a dungeon door that opens on request: the hero holding it uses the interact
// control, and the master runs the door's open trigger with that hero's view id.
class DoorBossInteractObject final : public engine::Component {
 public:
  static constexpr int kPlayerLayer = 9;

  static void BindMethods(engine::MethodTable& t);

  // What the zone's template wires: the triggers it runs and the prompt it shows.
  struct Links {
    Trigger* runTriggerWhenInteractFinish = nullptr;
    Trigger* runTriggerWhenExit = nullptr;
    engine::GameObject* interactUI = nullptr;
  };
  void Setup(const Links& links);
  Trigger* runTriggerWhenInteractFinish() const { return runTriggerWhenInteractFinish_.get(); }
  Trigger* runTriggerWhenExit() const { return runTriggerWhenExit_.get(); }
  engine::GameObject* interactUI() const { return interactUI_.get(); }
  // The door turns the zone off for its fights; an inactive zone ignores heroes.
  bool isActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Activate(std::int32_t ignored);
  void PlayerInteractStart();
  void PlayerInteractStop();
  void FinishInteractRPC(std::int32_t viewId);

  player::PlayerInteractController* currInteractController() const { return currInteractController_.get(); }

 private:
  bool Admits(const engine::GameObject& hero) const;
  bool HolderIsLocal() const;
  void Unhang();
  void ShowInfo();

  bool isActive_ = true;
  engine::Ref<Trigger> runTriggerWhenInteractFinish_;
  engine::Ref<Trigger> runTriggerWhenExit_;
  engine::Ref<engine::GameObject> interactUI_;
  engine::Ref<realtime::NetworkView> ownView_;
  engine::Ref<engine::GameObject> holder_;
  engine::Ref<player::PlayerInteractController> currInteractController_;
  engine::Ref<realtime::NetworkView> currView_;
  std::uint64_t startHandler_ = 0;
  std::uint64_t stopHandler_ = 0;
  bool isOnlyOnePlayerInteract_ = true;
  engine::Ref<engine::Image> infoBgImage_;
  engine::Ref<engine::Text> infoText_;
};

}  // namespace dungeon
