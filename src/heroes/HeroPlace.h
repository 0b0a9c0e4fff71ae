#pragma once
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
}

namespace heroes {

struct OnHeroChooseEventArgs;

// The hub's stand: shows a display copy of the current hero's skin model, one copy per model made
// once and reused, and remembers the shown model as the device's "ModelName" for the next run.
// While the hero window lets it, a horizontal drag turns the shown model.
class HeroPlace final : public engine::Component {
 public:
  static constexpr const char* kRegularSkin = "RegularSkin";
  // Degrees per pixel (or mouse axis unit) of drag.
  static constexpr float kRotateSpeed = 8.0f;

  // Set by the scene: flashed when a hero is chosen.
  void set_chooseHeroFx(engine::GameObject* fx) { chooseHeroFx_ = fx; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Shows the named skin model; an empty name, or one no template makes, shows the regular skin.
  void ChangeHeroModel(const std::string& model);
  engine::GameObject* curHero() const { return curHero_.get(); }

 private:
  void ShowCurrentSkin();
  void OnHeroChoose(OnHeroChooseEventArgs* const& args);
  void OnCanRotate(const bool& canRotate) { canRotate_ = canRotate; }
  engine::Routine FlashChooseFx();
  engine::GameObject* MakeDisplayModel(const std::string& model, const std::string& key, engine::Quaternion rotation);

  bool canRotate_ = false;
  engine::Ref<engine::GameObject> chooseHeroFx_;
  engine::Ref<engine::GameObject> curHero_;
  std::map<std::string, engine::Ref<engine::GameObject>> heroModels_;
  core::Subscriptions subs_;
};

}  // namespace heroes
