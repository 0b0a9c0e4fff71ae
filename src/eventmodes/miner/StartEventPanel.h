#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace eventmodes::miner {

// The window offered once a week when the miner week starts.
class StartEventPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  // Announces the window to the controller.
  void Start() override;

  void Show();
  void Subscribe(std::function<void()> callback);
  void SetTimerText(const std::string& text);
  bool isShown() const;

 private:
  void OnCloseClick();
  void OnGoClick();

  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Text> timeRemainsText_;
  std::function<void()> onGoClick_;
};

}  // namespace eventmodes::miner
