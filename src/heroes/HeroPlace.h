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
namespace player {
struct HeroData;
}

namespace heroes {

struct OnHeroChooseEventArgs;

// The stand that shows the current hero's skin model (in the hub and behind the menu's hero
// window): one display copy per model made once and reused, the shown model remembered as the
// device's "ModelName" for the next run. While the hero window lets it, a horizontal drag turns
// the shown model; a skin offer previews its skin on the stand and gives the hero back on close.
class HeroPlace final : public engine::Component {
 public:
  static constexpr const char* kRegularSkin = "RegularSkin";
  // Degrees per pixel (or mouse axis unit) of drag.
  static constexpr float kRotateSpeed = 8.0f;

  // Set by the scene: flashed when a hero is chosen.
  void set_chooseHeroFx(engine::GameObject* fx) { chooseHeroFx_ = fx; }
  // Set by the scene: the camera that frames the stand, shown while a hero window is open.
  void set_heroCamera(engine::GameObject* camera) { heroCamera_ = camera; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // The model the stand shows for a hero: the default hero wears its chest armour's look when the
  // armour has one, every other hero its current skin.
  static std::string ShownModelOf(const player::HeroData& hero);

  // Shows the named skin model; an empty name, or one no template makes, shows the regular skin.
  void ChangeHeroModel(const std::string& model);
  engine::GameObject* curHero() const { return curHero_.get(); }
  bool canRotate() const { return canRotate_; }

 private:
  void ShowCurrentSkin();
  void OnHeroChoose(OnHeroChooseEventArgs* const& args);
  void OnHeroShown(player::HeroData* const& hero);
  void OnCanRotate(const bool& canRotate) { canRotate_ = canRotate; }
  void OnSkinPreviewOpen(const std::string& skin);
  void OnSkinPreviewClose();
  void ShowCamera();
  void HideCamera();
  void Highlight(engine::GameObject* model);
  engine::Routine FlashChooseFx();
  engine::GameObject* MakeDisplayModel(const std::string& model, const std::string& key, engine::Quaternion rotation);

  bool canRotate_ = false;
  engine::Ref<engine::GameObject> chooseHeroFx_;
  engine::Ref<engine::GameObject> heroCamera_;
  engine::Ref<engine::GameObject> curHero_;
  engine::Ref<engine::GameObject> oldModel_;  // shown before a skin preview
  std::map<std::string, engine::Ref<engine::GameObject>> heroModels_;
  core::Subscriptions subs_;
};

}  // namespace heroes
