#pragma once
#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/dungeon/objects/DialogueController.h"

namespace dungeon {

class VendorInteract;
class VendorTrigger;

// A character who bids the party farewell before the run's last portal: it shows up with its
// effect, offers its dialogue once per appearance through its prompt, and vanishes when the
// dialogue is over.
class EndGamePointCharacter final : public DialogueController {
 public:
  struct Links {
    engine::GameObject* fx = nullptr;
    engine::GameObject* model = nullptr;
    VendorInteract* dialogueInteract = nullptr;
    VendorTrigger* startDialogueTrigger = nullptr;
  };
  void Setup(const Links& links);
  // Called once the dialogue has ended and the character is on its way out.
  void set_onEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
  bool isUsed() const { return isUsed_; }

  void Appear();
  void Disappear();
  // Gone at once, as a point taken again from its pool must start.
  void Vanish();
  void OnStartDialogue();
  void OnDialogueEnd() override;
  void OnDestroy() override;

 private:
  engine::Routine Show();
  engine::Routine Hide();
  void StopListening();

  engine::Ref<engine::GameObject> fx_;
  engine::Ref<engine::GameObject> model_;
  engine::Ref<VendorInteract> dialogueInteract_;
  engine::Ref<VendorTrigger> startDialogueTrigger_;
  std::function<void()> onEnd_;
  bool isUsed_ = false;
  bool listening_ = false;
};

}  // namespace dungeon
