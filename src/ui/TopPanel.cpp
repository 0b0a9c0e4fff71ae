#include "src/ui/TopPanel.h"

#include "engine/Singleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/NameEntryEvents.h"
#include "src/social/PlayerName.h"

namespace ui {

void TopPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Account/playerName", &TopPanel::playerNameText_);
  t.Click("rewardsButton", &TopPanel::OpenRewards);
}

void TopPanel::Awake() {
  engine::Singleton<TopPanel>::Remembered() = this;
  subs_.Add<social::ConfirmNameEvent>(this, &TopPanel::OnNameConfirmed);
  OnNameConfirmed(social::PlayerName::GetName());
}

void TopPanel::OnDestroy() {
  engine::Ref<TopPanel>& instance = engine::Singleton<TopPanel>::Remembered();
  if (instance.get() == this) instance = {};
}

void TopPanel::OpenRewards() {
  isRewardsOpen_ = true;
  core::GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish();
}

void TopPanel::OnNameConfirmed(const std::string& name) { playerNameText_->set_text(name); }

}  // namespace ui
