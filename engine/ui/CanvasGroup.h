#pragma once
#include "engine/Component.h"

namespace engine {

class GameObject;

// Alpha and input switches for an object and its children, combined with the groups above it
// until one ignores its parents.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float a);
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool v) { ignoreParentGroups_ = v; }
  // Shown: opaque, interactive and taking pointer input; hidden: none of these.
  void SetShown(bool shown) {
    set_alpha(shown ? 1.0f : 0.0f);
    interactable_ = shown;
    blocksRaycasts_ = shown;
  }
  bool shown() const { return alpha_ > 0 && interactable_; }

  // The product of the enabled groups' alphas on go and above it.
  static float GroupAlpha(const GameObject& go);
  static bool GroupsAllowInteraction(const GameObject& go);
  static bool GroupsAllowRaycasts(const GameObject& go);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
