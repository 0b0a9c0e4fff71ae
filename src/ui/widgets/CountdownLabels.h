#pragma once

namespace engine {
class Text;
}

namespace ui {

// A level clock's two labels: minutes and seconds with the units of "tkTimeFormat" in timerText,
// or, in the last ten seconds and at zero, the seconds alone in endTimerText, which pops from
// three times its size back to its own over half a second with the sound "TimerTick".
struct CountdownLabels {
  static constexpr const char* kTickSound = "TimerTick";
  static constexpr float kEndTextScale = 3.0f;
  static constexpr float kEndTextShrinkSeconds = 0.5f;

  static void Show(engine::Text* timerText, engine::Text* endTimerText, int minutes, int seconds);
};

}  // namespace ui
