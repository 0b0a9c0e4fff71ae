#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace perks {

// The pistol a Pirate skin model holds: hidden except while the mortal shot is drawn; its muzzle
// is where the shot's flash shows.
class PiratePistol final : public engine::Component {
 public:
  void Set(engine::GameObject* pistol, engine::Transform* fxPoint);
  // The pistol of the hero's shown skin model, or none.
  static PiratePistol* OfHero(const engine::GameObject& hero);

  void Show();
  void Hide();
  bool isShown() const;
  engine::Transform* fxPoint() const { return fxPoint_.get(); }

 private:
  engine::Ref<engine::GameObject> pistol_;
  engine::Ref<engine::Transform> fxPoint_;
};

}  // namespace perks
