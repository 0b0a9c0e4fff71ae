/*
 * Opens the shared dialogue window on this character's data and gives it a callback that leads to
 * the virtual OnDialogueEnd, which a derived character overrides to react to the close. With no
 * data or no window it logs an error and opens nothing.
 */
#include "src/dungeon/objects/DialogueController.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "src/ui/DialogueWindowController.h"

namespace dungeon {

void DialogueController::StartDialogue(int dialogIndex) {
  if (!dialogueData_) {
    engine::Log::Error("DialogueController: " + gameObject().name() + " has no dialogue data");
    return;
  }
  // the window may close after this character is gone
  onDialogueEnd_ = [self = engine::Ref<DialogueController>(this)] {
    if (self) self->OnDialogueEnd();
  };
  ui::DialogueWindowController* window = ui::DialogueWindowController::Get();
  if (!window) {
    engine::Log::Error("DialogueController: the scene has no dialogue window");
    return;
  }
  window->StartDialogue(*dialogueData_, dialogIndex, onDialogueEnd_);
}

void DialogueController::OnDestroy() { onDialogueEnd_ = nullptr; }

}  // namespace dungeon
