#pragma once
#include <functional>

#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"

namespace core {
struct DialogueData;
}

namespace dungeon {

// The base of every character that talks to the player through the shared dialogue window.
// Dialogues are local: nothing goes over the network.
class DialogueController : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Authored; data assets live for the whole run.
  void set_dialogueData(const core::DialogueData* data) { dialogueData_ = data; }

  // Opens the window on dialogue dialogIndex of dialogueData, which must exist.
  virtual void StartDialogue(int dialogIndex);
  // The window closed after this character's dialogue.
  virtual void OnDialogueEnd() {}

  void OnDestroy() override;

 private:
  const core::DialogueData* dialogueData_ = nullptr;
  std::function<void()> onDialogueEnd_;
};

}  // namespace dungeon
