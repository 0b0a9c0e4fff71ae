/*
 * Shows the closing text of a won run, picking the localization term by difficulty index and then
 * revealing the canvas group.
 */
#include "src/ui/WinWindow.h"

#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/rooms/Difficult.h"

namespace ui {

void WinWindow::BindWidgets(engine::WidgetTable& t) { t.Widget("endText", &WinWindow::endTextLocalize_); }

void WinWindow::Awake() { TakeGroup(); }

void WinWindow::TakeGroup() {
  // Both Awake and Show call this, in either order, so the second call must leave the group
  // already found.
  if (canvasGroup_) return;
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) canvasGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
}

// The end panel shows it as it is enabled, before this object has woken.
void WinWindow::Show() {
  TakeGroup();
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  // With no Difficult object, the first term is used.
  const int index = difficult ? difficult->GetDifficult() : 0;
  // With three terms, indices 0 to 2 are valid and 3 is logged; the window is still shown.
  if (index < 0 || static_cast<std::size_t>(index) >= endTextTKs_.size()) {
    engine::Log::Error("WinWindow: no closing text for difficulty " + std::to_string(index));
  } else if (engine::LocalizedText* text = endTextLocalize_.get()) {
    text->SetTerm(endTextTKs_[static_cast<std::size_t>(index)]);
  }
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
}

bool WinWindow::isShown() const { return canvasGroup_ && canvasGroup_->shown(); }

const std::string& WinWindow::endTextTerm() const {
  // Static, so the returned reference stays valid when there is no text widget.
  static const std::string none;
  return endTextLocalize_ ? endTextLocalize_->term() : none;
}

}  // namespace ui
