#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Routine.h"

namespace engine {
class MeshShape;
}

namespace settings {

// Makes a model blink by stepping the "_Frame" value of its material through one blink's frames,
// every 1 to secBetweenBlinks seconds; only outside a room (the menu's models).
class BlinkAnim final : public engine::Component {
 public:
  static constexpr float secBetweenBlinks = 6;

  // Template values: the shape whose material shows the frames, the seconds each frame shows, and
  // the frames of a blink, counted from 1 and separated by single spaces. A piece that is not a
  // number is logged and counts as 0.
  void Set(engine::MeshShape& meshRenderer, float animationSpeed = 0.5f, const std::string& framesSequenceStr = "1 2 3 4 3 1");
  const std::vector<int>& framesArray() const { return framesArray_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Blink();
  void ShowFrame(int number);

  engine::Ref<engine::MeshShape> meshRenderer_;
  float animationSpeed_ = 0.5f;
  std::vector<int> framesArray_;
  int currentFrame_ = 0;
  // Its own draws: a look's pauses must not move the game's shared random stream.
  engine::Rng pauses_;
};

}  // namespace settings
