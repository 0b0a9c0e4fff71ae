/*
 * Links the open button to the lid: a click plays the sound and starts the ChestAnimator, and the
 * animator's end signal is passed on as the global ChestOpenedEvent. openEndHandler_ holds the one
 * subscription to that signal.
 */
#include "src/shop/chests/ChestAnimation.h"

#include "engine/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/chests/ChestAnimator.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/UiSound.h"

namespace shop {

void ChestAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("lid", &ChestAnimation::chestAnimator_);
  t.Widget("body", &ChestAnimation::body_);
  t.Widget("body/label", &ChestAnimation::label_);
}

void ChestAnimation::Awake() { subs_.Add<OpenChestButtonClickEvent>(this, &ChestAnimation::OnOpenClick); }

void ChestAnimation::OnDestroy() {
  subs_.Clear();
  // The handler captures this, so it must not stay in an animator that outlives the component.
  if (ChestAnimator* animator = chestAnimator_.get()) animator->onOpenAnimationEnd().Unsubscribe(openEndHandler_);
}

void ChestAnimation::SetLook(const std::string& model, const std::string& color) {
  if (label_) label_->set_text(model);
  engine::Color tint = engine::Color::white;
  // Set back to white because a failed parse may have changed tint.
  if (!engine::TryParseHtmlString(color, tint)) tint = engine::Color::white;
  if (body_) body_->set_color(tint);
}

void ChestAnimation::OnOpenClick() {
  ChestAnimator* animator = chestAnimator_.get();
  if (!animator || gameObject().destroyQueued()) return;
  PlaySound("chestOpen");
  // Dropping the previous handler first keeps a second click during the opening from publishing
  // ChestOpenedEvent twice. Subscribing comes before the start, so the end can't be missed.
  animator->onOpenAnimationEnd().Unsubscribe(openEndHandler_);
  openEndHandler_ = animator->onOpenAnimationEnd().Subscribe([this] { OnOpenEnd(); });
  animator->OpenChestAnimation();
}

void ChestAnimation::OnOpenEnd() {
  // Removed after one use, so a later emit of the signal publishes nothing until the next click.
  if (ChestAnimator* animator = chestAnimator_.get()) animator->onOpenAnimationEnd().Unsubscribe(openEndHandler_);
  core::GlobalEventManager::Get().GetEvent<ChestOpenedEvent>().Publish();
}

}  // namespace shop
