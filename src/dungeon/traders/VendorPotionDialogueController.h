#pragma once
#include <functional>

#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/objects/DialogueController.h"

namespace hud {
class AttentionMark;
}

namespace dungeon {

class Hostage;
class VendorInteract;
class VendorTrigger;

// A caged vendor's word of thanks: after its release it shows its mark, the local hero's use of
// its zone starts the rescue dialogue once, and the dialogue's end sends the vendor away.
class VendorPotionDialogueController final : public DialogueController {
 public:
  enum class Dialogue : int { resque = 0 };
  struct Links {
    VendorTrigger* startDialogueTrigger = nullptr;
    VendorTrigger* endDialogueTrigger = nullptr;  // not read
    VendorInteract* interactObject = nullptr;
    hud::AttentionMark* attentionMark = nullptr;
  };
  void Setup(const Links& links);
  bool isUsed() const { return isUsed_; }
  // Whether the mark over the vendor shows.
  bool isMarkShown() const;

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

  void DisableDialogue();
  void ActivateDialogue();
  void OnHostageRelease(Hostage* const& hostage);
  void OnStartDialogue();
  void OnDialogueEnd() override;

 private:
  void Unhook();

  engine::Ref<VendorTrigger> startDialogueTrigger_;
  engine::Ref<VendorInteract> interactObject_;
  engine::Ref<hud::AttentionMark> attentionMark_;
  Dialogue curDialogue_ = Dialogue::resque;
  bool isUsed_ = false;
  bool hooked_ = false;
  std::function<void()> actionOnDialogEnd_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
