/*
 * Decides when the run's last portal becomes usable. Network instantiation initialises the portal,
 * hides both characters and reads the difficulty: 0 activates the portal at once, while other
 * values close it and start a coroutine that shows one character. That character's end callback
 * returns to OnDialogueEnd, which activates the portal. SetCharacters has to run before
 * instantiation for a character to be found.
 */
#include "src/dungeon/objects/EndGamePoint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/dungeon/objects/EndGamePointCharacter.h"
#include "src/dungeon/objects/EndGamePortal.h"
#include "src/net/rooms/Difficult.h"

namespace dungeon {

void EndGamePoint::SetCharacters(EndGamePointCharacter* guildMaster, EndGamePointCharacter* darkCharacter) {
  guildMasterCharacter_ = guildMaster;
  darkCharacter_ = darkCharacter;
}

void EndGamePoint::Awake() { endGamePortal_ = GetComponent<EndGamePortal>(); }

void EndGamePoint::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (!endGamePortal_) {
    engine::Log::Error("EndGamePoint: no portal on the object; the run cannot be finished here");
    return;
  }
  endGamePortal_->Init();
  for (const engine::Ref<EndGamePointCharacter>& character : {guildMasterCharacter_, darkCharacter_}) {
    if (character) character->Vanish();
  }
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  // With no difficulty object the index is 0, so the portal opens without a farewell.
  const int index = difficult ? difficult->GetDifficult() : 0;
  if (index == 0) {
    endGamePortal_->Activate();
    return;
  }
  StartCoroutine(Ending(index == 1 ? guildMasterCharacter_ : darkCharacter_));
}

engine::Routine EndGamePoint::Ending(engine::Ref<EndGamePointCharacter> character) {
  endGamePortal_->Deactivate();
  co_await engine::WaitForSeconds{characterAppearDelay_};
  // Checked after the wait, because the character may also have been destroyed during the delay.
  if (!character) {
    // Without its character the farewell cannot end: the portal opens rather than never.
    engine::Log::Error("EndGamePoint: no farewell character for this difficulty; the portal opens");
    OnDialogueEnd();
    co_return;
  }
  // Set before Appear so that the end of the dialogue has somewhere to go; the Ref turns the call
  // into nothing if this point is gone by then.
  character->set_onEnd([self = engine::Ref<EndGamePoint>(this)] {
    if (self) self->OnDialogueEnd();
  });
  character->Appear();
}

void EndGamePoint::OnDialogueEnd() {
  if (endGamePortal_) endGamePortal_->Activate();
}

void EndGamePoint::OnDestroy() {
  if (endGamePortal_) endGamePortal_->Deactivate();
}

}  // namespace dungeon
