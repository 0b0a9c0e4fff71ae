/*
 * Switches a tab's page and highlight together, so the page's active flag alone tells whether the
 * tab is open; Bind must supply both objects before any other call.
 */
#include "src/social/ui/SocialTab.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"

namespace social {

void SocialTab::Bind(engine::GameObject* content, engine::GameObject* highlight) {
  content_ = content;
  highlight_ = highlight;
}

void SocialTab::Open() {
  content_->SetActive(true);
  highlight_->SetActive(true);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("shopTab");
}

void SocialTab::Close() {
  content_->SetActive(false);
  highlight_->SetActive(false);
}

bool SocialTab::isOpen() const { return content_->activeSelf(); }

}  // namespace social
