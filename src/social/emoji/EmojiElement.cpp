/*
 * Builds an emoji's icon button on its own object and publishes the stored index through the
 * global events on a press, so the element needs no reference to its panel or to the hero.
 */
#include "src/social/emoji/EmojiElement.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "engine/ui/UiBuilder.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/emoji/EmojiEvents.h"

namespace social {

namespace {
constexpr engine::Vector2 kEmojiIconSize{56, 56};
}

void EmojiElement::Build(int index, const std::string& icon) {
  index_ = index;
  engine::UiBuilder(gameObject()).Size(kEmojiIconSize).Image(icon, engine::Color::white).Button();
  // Must follow the builder call, which adds the button that is dereferenced here.
  engine::Listen(GetComponent<engine::Button>()->onClick(), this, &EmojiElement::OnClick);
}

void EmojiElement::OnClick() { core::GlobalEventManager::Get().GetEvent<core::OnEmojiSelectEvent>().Publish(index_); }

}  // namespace social
