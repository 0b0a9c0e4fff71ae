/*
 * Slides and fades the emoji row between a closed and an open place. The toggle button and the
 * pick event both end in Move, which runs the tweens and clears the moving flag when they finish.
 * Whether the row is open is read from the canvas group's alpha instead of being stored. The row
 * takes input only between the end of opening and the start of closing.
 */
#include "src/social/emoji/EmojiPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/EmojiMap.h"
#include "src/social/emoji/EmojiElement.h"
#include "src/social/emoji/EmojiEvents.h"

namespace social {

void EmojiPanel::BindWidgets(engine::WidgetTable& t) {
  t.Click("OpenButton", &EmojiPanel::OnClick);
  t.Widget("OpenButton", &EmojiPanel::panelButtonImage_);
  t.Widget("List", &EmojiPanel::content_);
  // The same node is bound twice, once for its rectangle, which slides, and once for its canvas
  // group, which fades.
  t.Widget("List", &EmojiPanel::canvasGroup_);
  t.Widget("List/Icons", &EmojiPanel::icons_);
}

void EmojiPanel::Awake() {
  isAnimation_ = false;
  if (engine::RectTransform* content = content_.get()) {
    // The authored position is the open place and has to be read before the row is moved. A row
    // laid out at (0, 100) closes to (0, 60).
    endPosition_ = content->anchoredPosition();
    startPosition_ = endPosition_ + kClosedOffset;
    content->set_anchoredPosition(startPosition_);
  }
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_alpha(0);
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
  SetToggleSprite(kOpenPanelSprite);
  if (engine::GameObject* icons = icons_.get()) {
    const auto& emojis = core::EmojiMap::Get().emojis;
    // Elements are added in list order, so a child's position equals its emoji index, which
    // Element relies on.
    for (std::size_t i = 0; i < emojis.size(); ++i) {
      engine::UiBuilder row("Emoji" + std::to_string(i), &icons->transform());
      row.object().AddComponent<EmojiElement>().Build(static_cast<int>(i), emojis[i].icon);
    }
  }
  subs_.Add<core::OnEmojiSelectEvent>(this, &EmojiPanel::OnEmojiSelect);
}

void EmojiPanel::OnDestroy() {
  // The sequence's callback captures this panel, so it must not outlive it.
  if (move_) move_->Kill();
  move_.reset();
}

void EmojiPanel::OnClick() {
  if (isAnimation_) return;
  // Set before Show or Hide, because Move clears it at once when a widget is missing.
  isAnimation_ = true;
  if (isOpen()) {
    Hide();
  } else {
    Show();
  }
}

void EmojiPanel::Show() {
  SetToggleSprite(kClosePanelSprite);
  Move(endPosition_, 1, true);
}

void EmojiPanel::Hide() {
  // Input goes off before the row starts to move, so a fading icon can't be pressed.
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
  SetToggleSprite(kOpenPanelSprite);
  Move(startPosition_, 0, false);
}

void EmojiPanel::Move(engine::Vector2 to, float alpha, bool opening) {
  engine::RectTransform* content = content_.get();
  engine::CanvasGroup* group = canvasGroup_.get();
  if (move_) move_->Kill();
  if (!content || !group) {
    move_.reset();
    // No sequence will run to clear the flag, and leaving it set would make the toggle ignore
    // every later press.
    isAnimation_ = false;
    return;
  }
  move_ = engine::Tweens::NewSequence();
  move_->Insert(0, engine::UiTweens::Fade(*group, alpha, kFadeDuration));
  move_->Insert(0, engine::UiTweens::AnchorPos(*content, to, kAnimationDuration));
  // Placed at the end of the 0.4 s slide, which outlasts the 0.3 s fade, so both are finished when
  // input returns.
  move_->InsertCallback(kAnimationDuration, [this, opening] {
    isAnimation_ = false;
    if (!opening) return;
    if (engine::CanvasGroup* shown = canvasGroup_.get()) {
      shown->set_interactable(true);
      shown->set_blocksRaycasts(true);
    }
  });
  move_->SetLink(gameObject());
}

void EmojiPanel::SetToggleSprite(const char* sprite) {
  if (engine::Image* image = panelButtonImage_.get()) image->set_sprite(sprite);
}

bool EmojiPanel::isOpen() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  // A partly faded row counts as open, so this stays true during closing until alpha reaches 0.
  return group && group->alpha() > 0;
}

EmojiElement* EmojiPanel::Element(int index) const {
  engine::GameObject* icons = icons_.get();
  if (!icons || index < 0 || index >= icons->transform().childCount()) return nullptr;
  return icons->transform().GetChild(index).gameObject().GetComponent<EmojiElement>();
}

void EmojiPanel::OnEmojiSelect(const int&) {
  // The event is global, so a closed panel may receive it too and must not start a closing move.
  if (!isOpen()) return;
  isAnimation_ = true;
  Hide();
}

}  // namespace social
