/*
 * Wraps a menu button whose press runs one stored callback. On start it publishes itself through
 * the global event manager, so a listener can receive the pointer and then call Subscribe and
 * Show.
 */
#include "src/eventmodes/miner/MineMenuNotification.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/ui/widgets/SButton.h"

namespace eventmodes::miner {

void MineMenuNotification::BindWidgets(engine::WidgetTable& t) {
  using P = MineMenuNotification;
  t.Widget("button", &P::button_);
  t.Click("button", &P::OnClick);
}

void MineMenuNotification::Start() {
  core::GlobalEventManager::Get().GetEvent<OnMainMenuNotificationAppearedEvent>().Publish(this);
}

// Holds a single callback: a second call replaces the first, and an empty function makes presses
// do nothing.
void MineMenuNotification::Subscribe(std::function<void()> callback) { onButtonClick_ = std::move(callback); }

// A press animation cut short by the hide would leave the button shrunk for its next showing.
void MineMenuNotification::Show(bool shown) {
  button_->transform().set_localScale({1, 1, 1});
  button_->gameObject().SetActive(shown);
}

// Reads the button's own active flag, whatever the state of its parents.
bool MineMenuNotification::isShown() const { return button_->gameObject().activeSelf(); }

void MineMenuNotification::OnClick() {
  if (onButtonClick_) onButtonClick_();
}

}  // namespace eventmodes::miner
