#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class MethodTable;
class Text;
class WidgetTable;
}
namespace realtime {
class NetworkView;
}

namespace hud {

// The run HUD's countdown between waves. A player who enters late asks the master for its time
// left; when it runs out, the next wave is announced on the bus.
class WaveTimer final : public engine::Component {
 public:
  // The timer's view, the same on every client.
  static constexpr std::int32_t kSceneViewId = 995;

  static void BindWidgets(engine::WidgetTable& t);
  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void OnDestroy() override;

  void StartTimer(float seconds);
  // Also the master's answer, the remote call "SetTimer".
  void SetTimer(float seconds);
  // Master: answers that player once its own countdown runs.
  void AskForTimer(std::int32_t actorNumber);

  float curTime() const { return curTime_; }
  engine::Text* text() const { return text_.get(); }
  bool isShown() const;

 private:
  void OnFinishWave(const float& seconds);
  void OnPlayerEnter(const float& seconds);
  void Show(bool shown);
  void ShowTime();
  engine::Routine Countdown(float seconds);
  engine::Routine AnswerWhenCounting(std::int32_t actorNumber);

  engine::Ref<engine::Text> text_;
  engine::Ref<engine::Text> textShadow_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<realtime::NetworkView> view_;
  float curTime_ = -1;
  core::Subscriptions subs_;
};

}  // namespace hud
