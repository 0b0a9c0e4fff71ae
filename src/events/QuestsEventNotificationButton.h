#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class WidgetTable;
}  // namespace engine

namespace events {

struct QuestsGameEventData;

// The quests event's badge on the menu's events button: shown while a quest can be claimed or a
// reward is open, hidden when clicked or when the window opens; a click opens the window.
class QuestsEventNotificationButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Hidden from the start, it then asks the controller at once whether to show.
  void Start() override;
  void OnDestroy() override;

  void ShowButton();
  void HideButton();
  void UpdateCoinIcon(const std::string& sprite);
  bool isShown() const;

 private:
  void OnClick();
  void OnWindowOpened(const std::shared_ptr<QuestsGameEventData>&) { HideButton(); }

  engine::Ref<engine::Image> coinImage_;
  core::Subscriptions subs_;
};

}  // namespace events
