/*
 * Declares the wave banner panel, which keeps one pending wait and one running slide at a time.
 */
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Sequence;
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

// The banner that slides across as a wave begins.
class SurvivalModeNewWavePanel final : public engine::Component {
 public:
  static constexpr float kShowDelay = 0.3f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Judged by alpha alone, so it stays false during the wait before the slide.
  bool isShown() const;
  const engine::Text* waveText() const { return waveText_.get(); }

 private:
  void OnSpawnWave(const int& wave);
  engine::Routine SlideLater();
  void Hide();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> waveText_;
  // Set while a banner waits to appear, emptied when the wait ends.
  engine::Coroutine delay_;
  // The latest slide, kept so that it can be killed by the next one or on destruction.
  std::shared_ptr<engine::Sequence> slide_;
  core::Subscriptions subs_;
};

}  // namespace modes
