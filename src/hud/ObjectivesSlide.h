#pragma once
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Tween;
}  // namespace engine

namespace hud {

class ProgressItem;

// The sliding list of the run's two objectives panels: its open and shut buttons, the stored
// choice, and which of its lines show.
class ObjectivesSlide {
 public:
  // The list's anchored heights, open and shut, and the slide between them.
  static constexpr float kOpenY = -259.0f;
  static constexpr float kShutY = 0.0f;
  static constexpr float kSlideSeconds = 0.25f;

  // The first unfinished line with the one before it; only the last once all are done; every one
  // when all is set.
  static void ShowLines(const std::vector<ProgressItem*>& lines, bool all);
  // The player's choice starts out open; it is stored but never read back: every run starts open.
  static void CreateState();

  // owner carries the slide's tween, which goes with it.
  void Bind(engine::RectTransform& content, engine::GameObject& openButton, engine::GameObject& closeButton,
            engine::GameObject& owner);
  // Open at once.
  void ShowCurState();
  void Open();
  void Close();
  void Kill();

 private:
  // Slides the list to y; the button that would undo it shows.
  void Slide(float y, float seconds);

  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::GameObject> openButton_;
  engine::Ref<engine::GameObject> closeButton_;
  engine::Ref<engine::GameObject> owner_;
  std::shared_ptr<engine::Tween> slide_;
};

}  // namespace hud
