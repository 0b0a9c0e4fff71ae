#include "src/dungeon/objects/EndGamePoint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/dungeon/objects/EndGamePortal.h"
#include "src/net/rooms/Difficult.h"

namespace dungeon {

void EndGamePoint::Awake() { endGamePortal_ = GetComponent<EndGamePortal>(); }

void EndGamePoint::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (!endGamePortal_) {
    engine::Log::Error("EndGamePoint: no portal on the object; the run cannot be finished here");
    return;
  }
  endGamePortal_->Init();
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  if (!difficult || difficult->GetDifficult() == 0) {
    endGamePortal_->Activate();
    return;
  }
  StartCoroutine(Ending());
}

engine::Routine EndGamePoint::Ending() {
  endGamePortal_->Deactivate();
  co_await engine::WaitForSeconds{characterAppearDelay_};
  // The farewell characters are not authored yet: the portal opens after the delay.
  engine::Log::Warning("EndGamePoint: no farewell character; the portal opens");
  OnDialogueEnd();
}

void EndGamePoint::OnDialogueEnd() {
  if (endGamePortal_) endGamePortal_->Activate();
}

void EndGamePoint::OnDestroy() {
  if (endGamePortal_) endGamePortal_->Deactivate();
}

}  // namespace dungeon
