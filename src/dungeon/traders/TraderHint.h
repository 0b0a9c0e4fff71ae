#pragma once
#include "engine/Singleton.h"
#include "src/hud/HUDManager.h"
#include "src/run/GameManager.h"

namespace dungeon {

// A trade refused or made: the hint over the own hero.
inline void ShowTraderHint(const char* term) {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    hud->ShowHintPanel(run::GameManager::Get().GetCurrentPlayer(), term, true);
  }
}

}  // namespace dungeon
