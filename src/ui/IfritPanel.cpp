#include "src/ui/IfritPanel.h"

#include "engine/Ref.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/IfritInteractEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

void IfritPanel::Show() {
  if (isOpen_) return;
  isOpen_ = true;
  auto opened = [] { core::GlobalEventManager::Get().GetEvent<OnIfritInteractStartEvent>().Publish(); };
  if (WindowUIAnimation* animation = GetComponent<WindowUIAnimation>()) {
    animation->PlayShowAnimation(opened);
  } else {
    opened();
  }
}

void IfritPanel::Hide() {
  if (!isOpen_) return;
  // The hold ends even when the panel goes with the scene before its animation has.
  auto closed = [self = engine::Ref<IfritPanel>(this)] {
    if (IfritPanel* panel = self.get()) panel->isOpen_ = false;
    core::GlobalEventManager::Get().GetEvent<OnIfritInteractEndEvent>().Publish();
  };
  if (WindowUIAnimation* animation = GetComponent<WindowUIAnimation>()) {
    animation->PlayHideAnimation(closed);
  } else {
    closed();
  }
}

}  // namespace ui
