#include "src/heroes/HeroUnlockPanel.h"

#include <string>
#include <utility>

#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace heroes {

std::function<void()> HeroUnlockPanel::onEnd;

void HeroUnlockPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HeroUnlockPanel::group_);
  t.Widget("frame/title", &HeroUnlockPanel::title_);
  t.Widget("frame/name", &HeroUnlockPanel::name_);
  t.Widget("frame/icon", &HeroUnlockPanel::icon_);
  t.Click("frame/closeButton", &HeroUnlockPanel::Close);
}

void HeroUnlockPanel::Awake() {
  if (group_) group_->SetShown(false);
  subs_.Add<OnHeroUnlockEvent>(this, &HeroUnlockPanel::OnHeroUnlock);
  subs_.Add<shop::OnHeroSkinUnlockEvent>(this, &HeroUnlockPanel::OnSkinUnlock);
}

bool HeroUnlockPanel::shown() const { return group_ && group_->shown(); }

void HeroUnlockPanel::OnHeroUnlock(player::HeroData* const& hero) {
  if (!hero || !hero->config) return;
  Show("tkNewHero", engine::Localization::Translate(hero->config->heroName), hero->config->icon);
}

void HeroUnlockPanel::OnSkinUnlock(const shop::HeroSkinUnlock& skin) {
  if (!skin.hero) return;
  Show("tkNewSkin", engine::Localization::Translate(skin.skinName), skin.hero->icon);
}

void HeroUnlockPanel::Show(const std::string& title, const std::string& name, const std::string& icon) {
  if (title_) title_->set_text(engine::Localization::Translate(title));
  if (name_) name_->set_text(name);
  if (icon_) icon_->set_sprite(icon);
  if (group_) group_->SetShown(true);
}

void HeroUnlockPanel::Close() {
  if (group_) group_->SetShown(false);
  if (onEnd) {
    std::function<void()> end = std::move(onEnd);
    onEnd = nullptr;
    end();
  }
}

}  // namespace heroes
