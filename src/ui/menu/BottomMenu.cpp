/*
 * Runs the tab bar from the menu data: Awake matches the data's tabs to buttons and picks the
 * start tab, Start lays the bar out for it, and a click moves the choice with tweens. The index
 * current_ into tabs_ is the state they share, with -1 meaning that there are no tabs. Update
 * derives the talents arrow from that choice and the talent shop.
 */
#include "src/ui/menu/BottomMenu.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/talents/TalentsPanel.h"
#include "src/ui/menu/MenuFrameData.h"

namespace ui {

void BottomMenu::BindWidgets(engine::WidgetTable& t) {
  t.Widget("ScreensLine", &BottomMenu::screensLineRT_);
  t.Widget("Bar/talents/arrow", &BottomMenu::talentsArrow_);
  t.Click("Bar/heroes", &BottomMenu::OnHeroesClick);
}

void BottomMenu::Awake() {
  const MenuFrameData::BottomMenuData& data = MenuFrameData::Get().bottomMenu;
  engine::Transform* bar = transform().Find("Bar");
  for (const MenuFrameData::BottomTab& tab : data.tabs) {
    engine::Transform* at = bar ? bar->Find(tab.name) : nullptr;
    auto* rect = at ? at->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* click = at ? at->gameObject().GetComponent<engine::ClickSource>() : nullptr;
    // A tab needs both a rect to resize and a click source; its icon and caption are optional, so
    // later code tests those for null.
    if (!rect || !click) {
      engine::Log::Error("BottomMenu: the bar has no tab button '" + tab.name + "'; the tab is left out");
      continue;
    }
    TabView view{tab.name, tab.linePosition, rect, nullptr, nullptr};
    if (engine::Transform* icon = at->Find("Icon")) view.icon = icon->gameObject().GetComponent<engine::RectTransform>();
    if (engine::Transform* text = at->Find("Text")) view.text = &text->gameObject();
    // The index counts the tabs kept, not the entries in the data: if the second of five has no
    // button, the third gets index 1. The click handler captures this index rather than a pointer,
    // since push_back may move the elements of tabs_.
    const int index = static_cast<int>(tabs_.size());
    tabs_.push_back(view);
    engine::Listen(click->onClick(), this, [index](BottomMenu& menu) { menu.OnTabClick(index); });
  }
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    // The loop runs to the end, so with duplicate names the last match becomes the start tab.
    if (tabs_[static_cast<std::size_t>(i)].name == data.startTab) current_ = i;
  }
  if (current_ < 0 && !tabs_.empty()) {
    engine::Log::Error("BottomMenu: no start tab '" + data.startTab + "'; the first tab is chosen");
    current_ = 0;
  }
}

// The bar opens on its chosen tab at once, without animation or sound.
void BottomMenu::Start() {
  const MenuFrameData::BottomMenuData& data = MenuFrameData::Get().bottomMenu;
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    TabView& tab = tabs_[static_cast<std::size_t>(i)];
    const bool chosen = i == current_;
    tab.rect->set_sizeDelta(chosen ? data.bigSize : data.smallSize);
    if (tab.text) tab.text->SetActive(chosen);
    if (tab.icon) tab.icon->set_localScale(engine::Vector3(chosen ? data.iconScaleSize : 1.0f));
  }
  if (current_ >= 0) {
    // Only x is replaced; the line keeps the height its layout gave it.
    const engine::Vector2 at = screensLineRT_->anchoredPosition();
    screensLineRT_->set_anchoredPosition(engine::Vector2(LineX(tabs_[static_cast<std::size_t>(current_)]), at.y));
  }
}

void BottomMenu::Update() {
  engine::GameObject* arrow = talentsArrow_.get();
  if (!arrow) return;
  const bool talentsShown = current_ >= 0 && tabs_[static_cast<std::size_t>(current_)].name == kTalentsTab;
  // The shop is not looked up while the talents screen is showing, and a missing shop hides the
  // arrow just as one that cannot sell does.
  const heroes::TalentsPanel* shop = talentsShown ? nullptr : heroes::TalentsPanel::Get();
  const bool show = shop && shop->CanBuyTalent();
  // This runs each frame, so the object is touched only when its state has to change.
  if (arrow->activeSelf() != show) arrow->SetActive(show);
}

void BottomMenu::OnTabClick(int index) {
  // Leaving early on the current tab also guarantees that next and previous are different tabs;
  // otherwise the grow and shrink tweens below would work on the same rect.
  if (index == current_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
  const MenuFrameData::BottomMenuData& data = MenuFrameData::Get().bottomMenu;
  TabView& next = tabs_[static_cast<std::size_t>(index)];
  TabView* previous = current_ >= 0 ? &tabs_[static_cast<std::size_t>(current_)] : nullptr;
  current_ = index;

  engine::UiTweens::SizeDelta(*next.rect, data.bigSize, data.animationTime)->SetLink(*this);
  if (previous && previous->rect) engine::UiTweens::SizeDelta(*previous->rect, data.smallSize, data.animationTime)->SetLink(*this);

  if (previous && previous->text) previous->text->SetActive(false);
  if (next.text) {
    next.text->SetActive(true);
    // The caption starts from nothing and pops up to full size, with OutBack carrying it a little
    // past 1 before it settles. The previous caption has no such animation and vanishes at once.
    next.text->transform().set_localScale(engine::Vector3(0));
    engine::Tweens::Scale(next.text->transform(), 1.0f, data.textAnimationTime)->SetEase(engine::Ease::OutBack).SetLink(*this);
  }

  if (previous && previous->icon) engine::Tweens::Scale(*previous->icon, 1.0f, data.iconAnimationTime)->SetLink(*this);
  if (next.icon) {
    engine::Tweens::Scale(*next.icon, data.iconScaleSize, data.iconAnimationTime)->SetEase(engine::Ease::InOutBack).SetLink(*this);
  }

  engine::UiTweens::AnchorPosX(*screensLineRT_, LineX(next), data.animationTime)->SetLink(*this);
  PlaySound();
}

// The heroes screen opens over the menu; the chosen tab stays.
void BottomMenu::OnHeroesClick() {
  PlaySound();
  core::GlobalEventManager::Get().GetEvent<heroes::OnChangeHeroButtonClickEvent>().Publish();
}

std::string BottomMenu::currentTab() const {
  return current_ >= 0 ? tabs_[static_cast<std::size_t>(current_)].name : std::string();
}

// Positions are in widths of the line, which spans its parent: the same screen comes into view
// whatever the window's shape.
float BottomMenu::LineX(const TabView& tab) const { return tab.linePosition * screensLineRT_->width(); }

void BottomMenu::PlaySound() {
  // The bar also works where no audio manager exists; the click is then silent.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("BotMenuClick");
}

}  // namespace ui
