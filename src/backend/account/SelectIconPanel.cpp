#include "src/backend/account/SelectIconPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/account/AccountIconElement.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountIconsData.h"

namespace backend {

void SelectIconPanel::Setup(const AccountIconsData& iconsData, engine::TemplateRef accountIconPrefab) {
  iconsData_ = &iconsData;
  accountIconPrefab_ = std::move(accountIconPrefab);
}

void SelectIconPanel::Awake() {
  engine::GameObject& content = engine::GameObject::Create<engine::RectTransform>("content", &transform());
  content_ = &content;
  iconsContent_ = &engine::GameObject::Create<engine::RectTransform>("iconsContent", &content.transform()).transform();
  content.SetActive(false);
  subs_.Add<OnOpenIconsPanelClickEvent>(this, &SelectIconPanel::Show);
  subs_.Add<OnNewIconSelectEvent>(this, &SelectIconPanel::Hide);
}

void SelectIconPanel::Start() {
  if (!iconsData_ || !accountIconPrefab_) {
    engine::Log::Error("SelectIconPanel: no pictures or no entry template");
    return;
  }
  for (std::size_t i = 0; i < iconsData_->icons.size(); ++i) {
    engine::GameObject& entry = accountIconPrefab_->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
                                                              iconsContent_.get());
    AccountIconElement* element = entry.GetComponent<AccountIconElement>();
    if (!element || !element->image()) {
      engine::Log::Error("SelectIconPanel: the entry template lacks its AccountIconElement or image");
      return;
    }
    element->set_ID(static_cast<int>(i) + 1);
    element->image()->set_sprite(iconsData_->icons[i].sprite);
  }
}

void SelectIconPanel::Show() { content_->SetActive(true); }

void SelectIconPanel::Hide() { content_->SetActive(false); }

}  // namespace backend
