#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class CanvasGroup;
class Tween;

// A window shown and hidden through the canvas group on its object: shown is alpha 1, interactable
// and blocking; hidden is alpha 0 and neither. The flags change when a transition starts; the alpha
// fades over transitionDuration. Show and Hide call their listeners at once, after the state changed.
class UIWindow : public Component {
 public:
  UIWindow();
  ~UIWindow() override;

  bool isOpen() const { return isOpen_; }
  // Whether the window starts shown; its visual state is applied without a transition at Start.
  bool startShown() const { return startShown_; }
  void set_startShown(bool v) { startShown_ = v; }
  float transitionDuration() const { return transitionDuration_; }
  void set_transitionDuration(float seconds) { transitionDuration_ = seconds; }

  virtual void Show();
  virtual void Hide();
  // Changes what the window shows without calling the listeners.
  void SetVisualState(bool shown, bool withTransition);

  UiEvent<>& onShow() { return onShow_; }
  UiEvent<>& onHide() { return onHide_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  CanvasGroup& group();

  bool isOpen_ = false;
  bool startShown_ = false;
  float transitionDuration_ = 0.2f;
  std::shared_ptr<Tween> fade_;
  UiEvent<> onShow_;
  UiEvent<> onHide_;
};

}  // namespace engine
