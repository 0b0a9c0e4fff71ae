#include "src/backend/account/AccountPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/RewardsWindow.h"
#include "src/ui/TopPanel.h"

namespace backend {

void AccountPanel::Awake() {
  engine::GameObject& content = engine::GameObject::Create<engine::RectTransform>("content", &transform());
  content_ = &content;
  closeButton_ =
      &engine::GameObject::Create<engine::RectTransform>("closeButton", &content.transform()).AddComponent<engine::Button>();
  engine::Listen(closeButton_->onClick(), this, &AccountPanel::Hide);
  content.SetActive(false);
  subs_.Add<OpenRewardWindowEvent>(this, &AccountPanel::Show);
}

void AccountPanel::set_rewardsWindow(progression::RewardsWindow* window) { rewardsWindow_ = window; }

void AccountPanel::Show() {
  content_->SetActive(true);
  StartCoroutine(WaitAndUpdateLine());
}

engine::Routine AccountPanel::WaitAndUpdateLine() {
  co_await engine::WaitFrames{2};
  if (progression::RewardsWindow* window = rewardsWindow_.get()) window->UpdateLine();
}

void AccountPanel::Hide() {
  content_->SetActive(false);
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetRewardsState(false);
  core::GlobalEventManager::Get().GetEvent<OnRewardpanelCloseEvent>().Publish();
}

}  // namespace backend
