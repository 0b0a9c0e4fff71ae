/*
 * Finds the pistol through the hero's current skin model and switches its object on or off, doing
 * nothing when that object is gone.
 */
#include "src/perks/PiratePistol.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/player/hero/HeroSkin.h"

namespace perks {

// Ends hidden, so a newly wired pistol stays out of sight until Show.
void PiratePistol::Set(engine::GameObject* pistol, engine::Transform* fxPoint) {
  pistol_ = pistol;
  fxPoint_ = fxPoint;
  Hide();
}

// A missing skin, model or component gives nullptr, so callers must test the result.
PiratePistol* PiratePistol::OfHero(const engine::GameObject& hero) {
  const auto* skin = hero.GetComponent<player::HeroSkin>();
  engine::GameObject* model = skin ? skin->GetModel() : nullptr;
  return model ? model->GetComponent<PiratePistol>() : nullptr;
}

void PiratePistol::Show() {
  if (engine::GameObject* pistol = pistol_.get()) pistol->SetActive(true);
}

void PiratePistol::Hide() {
  if (engine::GameObject* pistol = pistol_.get()) pistol->SetActive(false);
}

bool PiratePistol::isShown() const {
  const engine::GameObject* pistol = pistol_.get();
  return pistol && pistol->activeSelf();
}

}  // namespace perks
