#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace hud {

// The progress ring of a stand-to-use area: filled as the hero stays, hidden once the use fires.
class InteractImage final : public engine::Component {
 public:
  void Setup(engine::Image* progressBar, engine::CanvasGroup* canvasGroup);

  // amount in [0, 1]; shows the ring again after a Hide.
  void FillProgress(float amount);
  // An empty ring, shown or hidden as it was.
  void ResetProgress();
  // Invisible and lets pointers through.
  void Hide();

  engine::Image* progressBar() const { return progressBar_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 private:
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace hud
