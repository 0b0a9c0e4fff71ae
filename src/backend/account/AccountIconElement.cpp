#include "src/backend/account/AccountIconElement.h"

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

engine::Image* AccountIconElement::image() const { return GetComponent<engine::Image>(); }
engine::Button* AccountIconElement::button() const { return GetComponent<engine::Button>(); }

void AccountIconElement::Awake() {
  engine::Button* clicked = button();
  if (!clicked) {
    engine::Log::Error("AccountIconElement " + gameObject().name() + " has no button");
    return;
  }
  engine::Listen(clicked->onClick(), this, &AccountIconElement::OnClick);
}

void AccountIconElement::OnClick() {
  NetworkPrefs::SetInt(AccountIconsData::iconIDKey, ID_);
  core::GlobalEventManager::Get().GetEvent<OnNewIconSelectEvent>().Publish();
}

}  // namespace backend
