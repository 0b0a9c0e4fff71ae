#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}

namespace run {

// Published when a reveal fade has ended.
struct OnScreenChangerFadeOutEvent final : core::GlobalEvent<> {};

// The scene's fader: every scene change hides behind a black overlay that puts the kept loading
// screen up beneath it (connecting when the change leaves the menu); flows wait for isRun to fall
// before they load.
class SceneChanger final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static bool IsMainMenuLoading();
  // Whether the scene's fader is running (false without one); flows wait on it before they load.
  static bool IsFading();

  void Awake() override;

  bool isRun() const { return isRun_; }
  float alpha() const;
  bool isFaded() const;
  engine::CanvasGroup* canvasGr() const { return canvasGr_.get(); }

  void ShowConnectionScreen();
  void ShowLoadingScreen();
  void UnfadeScreen();
  void EndLoadScreen();
  void FadeIn(float seconds);

 private:
  void OnSceneChange();
  void StartShowScreen(bool connecting);
  engine::Routine FadeTo(float target, float seconds);
  engine::Routine ShowScreenFade(bool connecting);
  engine::Routine RevealFade();
  engine::Routine CoverFade(float seconds);

  float fadingTime_ = 1.5f;  // seconds of each half of a fade
  engine::Ref<engine::CanvasGroup> canvasGr_;
  bool isRun_ = false;
  engine::Coroutine showScreen_;
  core::Subscriptions subs_;
};

}  // namespace run
