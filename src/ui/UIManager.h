#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
}
namespace backend {
struct OpenLevelPanelEventArgs;
}

namespace ui {

// Keeps the run's HUD out of the way of full-screen overlays: when one opens it hides the HUD's
// layers by their alpha (some also by their input) and folds the full map, and when it closes it
// shows them again, with the objectives and level-up layers at the alpha they had before. It opens
// and closes no panel and blocks none.
class UIManager final : public engine::Component {
 public:
  enum LayerId : std::size_t {
    mapCanvas,
    objectivesCanvas,
    heroControlCanvas,
    shopCanvas,
    buttonsCanvas,
    lvlUpCanvas,
    blessingCanvas,
    ifritCanvas,
    pausePanel,
    experienceCanvas,
    playersCanvas,
    endGameCanvas,
    kLayerCount
  };
  // The canvas groups of the widgets one layer holds; the first one's alpha is the layer's.
  using Layer = std::vector<engine::Ref<engine::CanvasGroup>>;

  // The scene sets every layer before the manager starts; a layer the scene lacks stays empty.
  void SetLayer(LayerId id, Layer groups);

  void Start() override;

  float lvlUpPanelState() const { return lvlUpPanelState_; }
  float objectivesState() const { return objectivesState_; }

 private:
  enum class Cell { keep, zero, one, saveZero, zeroOff };
  enum class Fold { none, first, afterMap };
  struct HideSet {
    Fold fold;
    std::array<Cell, kLayerCount> cells;
  };
  static const HideSet kSetA, kSetJ, kSetP, kSetQ, kSetS;

  void Hide(const HideSet& set);
  void Restore();
  void SetAlpha(LayerId id, float alpha);
  float Alpha(LayerId id) const;

  void OnOverlayWithShop() { Hide(kSetA); }
  void OnJihnInteractStart() { Hide(kSetJ); }
  void OnPausePanelShow() { Hide(kSetP); }
  void OnPlayersPanelOpen() { Hide(kSetQ); }
  void OnStatisticPanelOpen() { Hide(kSetS); }
  void OnOverlayClose() { Restore(); }
  void OnPlayersPanelHide();
  void OnOpenLevelPanel(backend::OpenLevelPanelEventArgs*) { SetAlpha(endGameCanvas, 0.0f); }
  void OnCloseLevelPanel() { SetAlpha(endGameCanvas, 1.0f); }

  std::array<Layer, kLayerCount> layers_;
  float lvlUpPanelState_ = 0.0f;
  float objectivesState_ = 0.0f;
  // Set by the first hide that saves and cleared by the restore: a second overlay opening before
  // the first closes must not save the alphas it finds already hidden.
  bool saved_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
