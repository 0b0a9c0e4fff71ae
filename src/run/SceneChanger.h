#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace run {

// The scene's screen fader: a black screen that blocks input while it is up.
class SceneChanger final : public engine::Component {
 public:
  static SceneChanger* Get();

  // Once per application run: the black screen up at once.
  void FadeImediatly();
  void UnfadeScreen();
  bool isFaded() const;

  void Awake() override;

 private:
  engine::Ref<engine::CanvasGroup> blackScreen_;
};

}  // namespace run
