#include "src/social/emoji/EmojiPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/EmojiMap.h"
#include "src/social/emoji/EmojiElement.h"
#include "src/social/emoji/EmojiEvents.h"

namespace social {

void EmojiPanel::BindWidgets(engine::WidgetTable& t) {
  t.Click("OpenButton", &EmojiPanel::Toggle);
  t.Widget("List", &EmojiPanel::list_);
  t.Widget("List/Icons", &EmojiPanel::icons_);
}

void EmojiPanel::Awake() {
  subs_.Add<core::OnEmojiSelectEvent>(this, &EmojiPanel::OnEmojiSelect);
  if (engine::GameObject* icons = icons_.get()) {
    const auto& emojis = core::EmojiMap::Get().emojis;
    for (std::size_t i = 0; i < emojis.size(); ++i) {
      engine::UiBuilder row("Emoji" + std::to_string(i), &icons->transform());
      row.object().AddComponent<EmojiElement>().Build(static_cast<int>(i), emojis[i].icon);
    }
  }
  if (engine::GameObject* list = list_.get()) list->SetActive(false);
}

void EmojiPanel::Toggle() {
  if (engine::GameObject* list = list_.get()) list->SetActive(!list->activeSelf());
}

bool EmojiPanel::isOpen() const {
  const engine::GameObject* list = list_.get();
  return list && list->activeSelf();
}

EmojiElement* EmojiPanel::Element(int index) const {
  engine::GameObject* icons = icons_.get();
  if (!icons || index < 0 || index >= icons->transform().childCount()) return nullptr;
  return icons->transform().GetChild(index).gameObject().GetComponent<EmojiElement>();
}

void EmojiPanel::OnEmojiSelect(const int&) {
  if (engine::GameObject* list = list_.get()) list->SetActive(false);
}

}  // namespace social
