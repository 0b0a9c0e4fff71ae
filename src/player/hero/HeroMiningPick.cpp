#include "src/player/hero/HeroMiningPick.h"

#include "engine/GameObject.h"

namespace player {

void HeroMiningPick::ShowPick() {
  if (engine::GameObject* pick = pickObject_.get()) pick->SetActive(true);
}

void HeroMiningPick::HidePick() {
  if (engine::GameObject* pick = pickObject_.get()) pick->SetActive(false);
  goldOre_ = nullptr;
}

}  // namespace player
