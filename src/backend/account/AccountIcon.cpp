#include "src/backend/account/AccountIcon.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

void AccountIcon::Awake() {
  image_ = GetComponent<engine::Image>();
  button_ = GetComponent<engine::Button>();
  if (engine::Button* button = button_.get()) {
    engine::Listen(button->onClick(), this, [](AccountIcon&) {
      core::GlobalEventManager::Get().GetEvent<OnOpenIconsPanelClickEvent>().Publish();
    });
  }
  subs_.Add<OnNewIconSelectEvent>(this, &AccountIcon::OnNewIconSelect);
  if (!iconsData_) {
    engine::Log::Error("AccountIcon " + gameObject().name() + " has no pictures");
    return;
  }
  // 0 or below keeps the picture set with the scene.
  if (image_ && NetworkPrefs::GetInt(AccountIconsData::iconIDKey) > 0) image_->set_sprite(iconsData_->GetMyIcon());
}

void AccountIcon::OnNewIconSelect() {
  if (image_ && iconsData_) image_->set_sprite(iconsData_->GetMyIcon());
}

}  // namespace backend
