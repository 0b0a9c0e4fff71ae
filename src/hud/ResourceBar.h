#pragma once
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace hud {

// A perk's resource under a hero's bar: the fill over its background, hidden until a perk shows
// it, and the bottle flare of the Alchemist's essence.
class ResourceBar {
 public:
  // Makes the widgets under parent, all hidden.
  void Build(engine::Transform& parent);

  void Show();
  void Hide();
  // 0 to 1.
  void SetFill(float value);
  // Each at the sprite's native size.
  void SetSprite(const std::string& sprite);
  void SetBgSprite(const std::string& sprite);
  void ShowFlare();
  void HideFlare();

  bool isShown() const;
  bool isFlareShown() const;
  float fill() const;
  engine::Image* bar() const { return bar_.get(); }
  engine::Image* background() const { return background_.get(); }

 private:
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::Image> bar_;
  engine::Ref<engine::GameObject> flare_;
};

}  // namespace hud
