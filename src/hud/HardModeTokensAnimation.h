#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The end-of-run token number counted up frame by frame, then an extra shown as " + N".
class HardModeTokensAnimation final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The count's step: 10 up to 10, 2 up to 49, 5 up to 99, 10 from 100.
  static int Increment(int value);

  // Counts from 0 to value, shows addValue when it is at least 1, then calls onEnd.
  void StartAnimation(std::function<void()> onEnd, int value, int addValue);
  engine::Text* mainValueText() const { return mainValueText_.get(); }
  engine::Text* addValueText() const { return addValueText_.get(); }

 private:
  engine::Routine Counting(std::function<void()> onEnd, int value, int addValue);

  engine::Ref<engine::Text> mainValueText_;
  engine::Ref<engine::Text> addValueText_;
  engine::Coroutine counting_;
};

}  // namespace hud
