/*
 * Passes the hit moment of a mining swing on to the ore set by SetOre; HidePick clears that ore,
 * so a hit that comes after the pick is hidden does nothing.
 */
#include "src/player/hero/HeroMiningPick.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "src/dungeon/ores/GoldOre.h"

namespace player {

void HeroMiningPick::BindMethods(engine::MethodTable& t) { t.Method("OnHitAnimation", &HeroMiningPick::OnHitAnimation); }

void HeroMiningPick::OnHitAnimation() {
  engine::GameObject* ore = goldOre_.get();
  if (!ore) return;
  dungeon::GoldOre* goldOre = ore->GetComponent<dungeon::GoldOre>();
  if (!goldOre) return;
  engine::GameObject* pick = pickObject_.get();
  // Without a pick object, the hit is placed at this component's own position.
  goldOre->OnMiningPickHit(pick ? pick->transform().position() : transform().position());
}

void HeroMiningPick::ShowPick() {
  if (engine::GameObject* pick = pickObject_.get()) pick->SetActive(true);
}

void HeroMiningPick::HidePick() {
  if (engine::GameObject* pick = pickObject_.get()) pick->SetActive(false);
  goldOre_ = nullptr;
}

}  // namespace player
