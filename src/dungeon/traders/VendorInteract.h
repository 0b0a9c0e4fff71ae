#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace player {
class PlayerAnimator;
class PlayerController;
class PlayerInteractController;
}  // namespace player
namespace realtime {
class NetworkView;
}
namespace skills {
class SkillController;
}

namespace dungeon {

class VendorTrigger;

// A character's interaction zone with its prompt, for the local hero only: interacting while
// standing in it runs its finish trigger, walking out runs its exit trigger.
class VendorInteract final : public engine::Component {
 public:
  static constexpr int kPlayerLayer = 9;

  struct Links {
    VendorTrigger* runTriggerWhenInteractFinish = nullptr;
    VendorTrigger* runTriggerWhenExit = nullptr;
    engine::GameObject* interactUI = nullptr;
    // The label shown once the hero has interacted; optional.
    engine::Image* infoBgImage = nullptr;
    engine::Text* infoText = nullptr;
  };
  void Setup(const Links& links);
  // After one use the zone stays off once the hero walks out.
  void SetSingleUse(bool singleUse) { isSingleUse_ = singleUse; }
  bool isActive() const { return isActive_; }
  bool isUsed() const { return isUsed_; }

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The hero stands still, turns not and casts nothing until the interaction finishes.
  void PlayerInteractStart();
  // The gate stopped the interaction: the hero is free again and the "Interact" pose ends.
  void PlayerInteractStop();
  void FinishInteracting();
  // Re-arms the zone and shows the prompt.
  void EnableInteractObject();
  // Lets the hero go and hides the prompt.
  void DisableInteractObject();

 private:
  bool IsLocalHero(const engine::GameObject& go) const;
  void LetGo();
  void SetHeroFree(bool free);
  void ShowInfo();

  bool isActive_ = true;
  bool isSingleUse_ = false;
  bool isUsed_ = false;
  engine::Ref<VendorTrigger> runTriggerWhenInteractFinish_;
  engine::Ref<VendorTrigger> runTriggerWhenExit_;
  engine::Ref<engine::GameObject> interactUI_;
  engine::Ref<engine::Image> infoBgImage_;
  engine::Ref<engine::Text> infoText_;
  // The held hero's parts, taken and forgotten together.
  engine::Ref<player::PlayerInteractController> currInteractController_;
  engine::Ref<realtime::NetworkView> currView_;
  engine::Ref<player::PlayerController> currPlayerController_;
  engine::Ref<player::PlayerAnimator> currPlayerAnimator_;
  engine::Ref<skills::SkillController> currSkillController_;
  std::uint64_t startHandler_ = 0;
  std::uint64_t stopHandler_ = 0;
};

}  // namespace dungeon
