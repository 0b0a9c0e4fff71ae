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
}

namespace run {

class PortalMasterController;

// Which of the portal master's dialogues he offers: the first meeting once per account, the stone
// dialogue to a hero who carries one, the rescue dialogue when he has just been freed.
class PortalMasterDialogueController final : public dungeon::DialogueController {
 public:
  static constexpr const char* kFirstDialogueKey = "PMFirstDialogue";
  enum class Dialogue : int { start = 0, portalStone = 1, resque = 2 };
  struct Links {
    dungeon::VendorTrigger* startDialogueTrigger = nullptr;
    dungeon::VendorInteract* interactObject = nullptr;
    hud::AttentionMark* attentionMark = nullptr;
  };
  void Setup(const Links& links);
  // What is offered, when isOffered.
  Dialogue curDialogue() const { return curDialogue_; }
  bool isOffered() const { return hooked_; }
  bool isMarkShown() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckForDialogues();
  void ActivateDialogue();
  void DisableDialogue();
  void OnStartDialogue();
  void OnDialogueEnd() override;
  void OnHostageRelease(dungeon::Hostage* const& hostage);

 private:
  void Offer(Dialogue dialogue, std::function<void()> onEnd, bool checkForNext);
  void Unhook();

  engine::Ref<dungeon::VendorTrigger> startDialogueTrigger_;
  engine::Ref<dungeon::VendorInteract> interactObject_;
  engine::Ref<hud::AttentionMark> attentionMark_;
  engine::Ref<PortalMasterController> portalMasterController_;
  Dialogue curDialogue_ = Dialogue::start;
  bool isUsed_ = false;
  bool isCheckForNextDialogue_ = true;
  bool hooked_ = false;
  std::function<void()> actionOnDialogEnd_;
  core::Subscriptions subs_;
};

}  // namespace run
