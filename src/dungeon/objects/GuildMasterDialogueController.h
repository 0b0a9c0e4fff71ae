#pragma once
#include "engine/Ref.h"
#include "src/dungeon/objects/DialogueController.h"

namespace hud {
class AttentionMark;
}

namespace engine {
class GameObject;
}

namespace dungeon {

class VendorInteract;
class VendorTrigger;

// Twice in a career the guild master speaks first: at the first meeting, and once a player has
// reached one of the first three bosses. While a dialogue is due his dialogue interaction stands in
// for the ordinary one; the account's store records each dialogue as heard when it starts.
class GuildMasterDialogueController final : public DialogueController {
 public:
  static constexpr const char* kFirstDialogueKey = "GMFirstDialogue";
  static constexpr const char* kBossDialogueKey = "GMBossDialogue";
  enum Dialogue : int { firstMeeting = 0, boss = 1 };

  struct Links {
    engine::GameObject* mainInteractObj = nullptr;
    VendorTrigger* useTrigger = nullptr;
    VendorTrigger* endDialogueTrigger = nullptr;
    VendorInteract* dialogueInteractObj = nullptr;
    hud::AttentionMark* attentionMark = nullptr;
  };
  void Setup(const Links& links);

  int dialogueIndex() const { return dialogueIndex_; }
  // A dialogue is due and offered.
  bool isOffered() const { return hooked_; }
  bool isMarkShown() const;

  void CheckForDialogues();
  void ActivateDialogueInteract();
  void DeactivateDialogueInteract();
  void OnDialogueStart();
  void OnDialogueEnd() override;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Unhook();

  engine::Ref<engine::GameObject> mainInteractObj_;
  engine::Ref<VendorTrigger> useTrigger_;
  engine::Ref<VendorTrigger> endDialogueTrigger_;
  engine::Ref<VendorInteract> dialogueInteractObj_;
  engine::Ref<hud::AttentionMark> attentionMark_;
  bool isUsed_ = false;
  bool hooked_ = false;
  int dialogueIndex_ = firstMeeting;
};

}  // namespace dungeon
