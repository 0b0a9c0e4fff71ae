/*
 * Opens the level chest pop-up for a chest point, draws its item and sees the panel through to its
 * closing. An interact event leads through the draw to the slot and the appear animation; the
 * slot's reward event leads to a delayed hide and a collect event for the same point. isOpen_
 * spans the whole time from Show to the end of the disappear animation, and hiding_ marks its last
 * part, so repeated chest or close requests are ignored.
 */
#include "src/shop/chests/LevelChestPanel.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTable.h"
#include "engine/DataAssets.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "src/shop/chests/LevelChestPanelAnimation.h"
#include "src/shop/chests/LevelChestPanelSlot.h"

namespace shop {

void LevelChestPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("animation", &LevelChestPanel::panelAnimation_);
  t.Widget("animation/content/slot", &LevelChestPanel::slot_);
  t.Widget("animation/content/closeButton", &LevelChestPanel::closeButton_);
  t.Click("animation/content/closeButton", &LevelChestPanel::OnCloseClick);
}

void LevelChestPanel::Awake() {
  subs_.Add<OnLevelChestInteractEvent>(this, &LevelChestPanel::OnChestInteract);
  subs_.Add<OnLevelChestRewardGetEvent>(this, &LevelChestPanel::OnRewardGet);
}

bool LevelChestPanel::up() const { return panelAnimation_ && panelAnimation_->up(); }

// A map given by set_itemsMap wins over the shared one. A catalogue that cannot be read is logged
// and comes back as null, which GenerateReward turns into no reward.
const core::ItemsMap* LevelChestPanel::Catalogue() const {
  if (itemsMap_) return itemsMap_;
  try {
    return &core::ItemsMap::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Level chest: the item catalogue is not read: ") + error.what());
    return nullptr;
  }
}

std::pair<const core::Item*, int> LevelChestPanel::GenerateReward(float r) {
  const core::ItemsMap* catalogue = Catalogue();
  if (!catalogue) return {nullptr, 0};
  // Items of another quality enter none of these lists and so cannot be drawn.
  std::vector<const core::Item*> common, rare, epic;
  for (const core::Item* item : catalogue->GetAllUnlockedItems()) {
    if (item->itemQuality == core::ItemQuality::common) common.push_back(item);
    else if (item->itemQuality == core::ItemQuality::rare) rare.push_back(item);
    else if (item->itemQuality == core::ItemQuality::epic) epic.push_back(item);
  }
  std::vector<const core::Item*> first;
  const std::vector<const core::Item*>* list = &common;
  // The stored count is 0 only before the first draw, which ignores r altogether.
  if (backend::NetworkPrefs::GetInt(kOpeningCountKey) == 0) {
    for (const core::Item* item : rare) {
      if (item->itemType == core::ItemType::chest && item->ID != 4) first.push_back(item);
    }
    list = &first;
    backend::NetworkPrefs::SetInt(kOpeningCountKey, 1);
  } else if (r <= epicChance) {
    list = &epic;
  } else if (r <= rareChance) {
    list = &rare;
  }
  if (list->empty()) {
    engine::Log::Error("Level chest: no unlocked item of the drawn quality; the chest gives nothing");
    return {nullptr, 0};
  }
  // The list holds at least one item here, so the range is not empty; the count is 1 for any drawn
  // item.
  return {(*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))], 1};
}

void LevelChestPanel::OnChestInteract(const int& point) {
  if (isOpen_) return;
  const player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  if (!hero || hero->isDead()) return;
  // Remembered for OnRewardGet, whose event carries the item but not the chest.
  pointNum_ = point;
  const std::pair<const core::Item*, int> drawn = GenerateReward(engine::Random::value());
  // The first item stored for a point stays, so reopening that chest shows it again and a new draw
  // cannot replace it.
  auto entry = generatedItems_.find(point);
  if (entry == generatedItems_.end()) {
    if (!drawn.first) return;  // logged; the chest stays closed in the level
    entry = generatedItems_.emplace(point, drawn).first;
  }
  if (slot_) slot_->SetItem(*entry->second.first, entry->second.second);
  Show();
}

void LevelChestPanel::Show() {
  // Set before the animation starts, so a second interact during the pop is ignored.
  isOpen_ = true;
  hiding_ = false;
  if (closeButton_) closeButton_->set_interactable(true);
  if (!panelAnimation_) return;
  panelAnimation_->Appear([] { core::GlobalEventManager::Get().GetEvent<OnChestLevelPanelShowEvent>().Publish(); });
}

void LevelChestPanel::OnCloseClick() {
  if (isOpen_ && !hiding_) Hide();
}

// isOpen_ stays true until the panel has shrunk and the hide event is out; an interact that comes
// earlier, even from a listener of that event, is ignored.
void LevelChestPanel::Hide() {
  hiding_ = true;
  auto done = [this] {
    hiding_ = false;
    core::GlobalEventManager::Get().GetEvent<OnChestLevelPanelHideEvent>().Publish();
    isOpen_ = false;
  };
  if (panelAnimation_) panelAnimation_->Disappear(done);
  else done();
}

void LevelChestPanel::OnRewardGet(const std::pair<int, int>&) {
  if (!isOpen_) return;
  // The delayed hide below closes the panel, so the player cannot start a second one meanwhile.
  if (closeButton_) closeButton_->set_interactable(false);
  StartCoroutine(HideLater());
  core::GlobalEventManager::Get().GetEvent<OnLevelChestCollectEvent>().Publish(pointNum_);
}

engine::Routine LevelChestPanel::HideLater() {
  co_await engine::WaitForSeconds{kHideDelay};
  // Checked again because the panel's state may have changed during the 0.8 s wait.
  if (isOpen_ && !hiding_) Hide();
}

}  // namespace shop
