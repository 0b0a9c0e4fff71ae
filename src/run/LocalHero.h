#pragma once
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/run/GameManager.h"

namespace run {

// This client's hero in the run; none outside a run or before it is created.
inline engine::GameObject* LocalHero() {
  const GameManager* director = engine::Singleton<GameManager>::Get();
  return director ? director->GetCurrentPlayer() : nullptr;
}

}  // namespace run
