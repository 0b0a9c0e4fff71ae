/*
 * Binds a list entry's widgets and turns a click on it into a hero selection event.
 */
#include "src/heroes/screen/HeroSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"

namespace heroes {

void HeroSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("frame", &HeroSlot::frame_);
  t.Widget("qualityBg", &HeroSlot::qualityBg_);
  t.Widget("qualityBg/heroIcon", &HeroSlot::heroIcon_);
  t.Widget("heroLevel", &HeroSlot::heroLevel_);
  t.Widget("heroName", &HeroSlot::heroName_);
  t.Widget("lockPanel", &HeroSlot::lockPanel_);
  t.Widget("markNew", &HeroSlot::markNew_);
  t.Widget("markArrow", &HeroSlot::markArrow_);
  t.Click("", &HeroSlot::OnSelectClick);
}

void HeroSlot::OnSelectClick() {
  // The slot passes on the very pointer given to SetHeroData, without owning the record, which
  // must therefore outlive its use here. A slot with no record ignores clicks.
  if (heroData_) core::GlobalEventManager::Get().GetEvent<OnHeroSelectEvent>().Publish(heroData_);
}

}  // namespace heroes
