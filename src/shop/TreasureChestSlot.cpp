/*
 * Maps a tile's chest type to a chest named in the world data and shows it. SetChest does the
 * whole job and is run again on Awake, on a type change, when the prefs are ready and when the
 * world changes. Clicks and finished advertisements leave the tile as global events carrying the
 * chest or its name.
 */
#include "src/shop/TreasureChestSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ChestShopEvents.h"

namespace shop {

void TreasureChestSlot::BindWidgets(engine::WidgetTable& t) {
  BindTile(t);
  t.Widget("buyButton/price", &TreasureChestSlot::priceText_);
}

void TreasureChestSlot::BindTile(engine::WidgetTable& t) {
  t.Widget("buyButton", &TreasureChestSlot::buyButton_);
  t.Widget("chestName", &TreasureChestSlot::chestName_);
  t.Widget("icon", &TreasureChestSlot::icon_);
  // OnBuyButtonClick is virtual, so a click reaches the override of a derived tile even though the
  // base method is named here.
  t.Click("buyButton", &TreasureChestSlot::OnBuyButtonClick);
}

void TreasureChestSlot::Awake() {
  subs_.Add<progression::OnWorldChangedEvent>(this, &TreasureChestSlot::OnWorldChanged);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &TreasureChestSlot::OnPrefsReady);
  SetChest();
}

void TreasureChestSlot::OnDestroy() { subs_.Clear(); }

// Redraws at once, so the name and icon widgets must be bound before this is called.
void TreasureChestSlot::set_chestType(core::ChestType type) {
  chestType_ = type;
  SetChest();
}

void TreasureChestSlot::OnPrefsReady() { SetChest(); }
// The event's value is not needed, since SetChest asks WorldsData for the chests itself.
void TreasureChestSlot::OnWorldChanged(const int&) { SetChest(); }

void TreasureChestSlot::SetChest() {
  const core::WorldsData::ChestsData& chests = core::WorldsData::Get().chestsData;
  const std::string* name = nullptr;
  switch (chestType_) {
    case core::ChestType::crystal_common: name = &chests.commonCrystalChest; break;
    case core::ChestType::crystal_rare: name = &chests.rareCrystalChest; break;
    case core::ChestType::crystal_epic: name = &chests.epicCrystalChest; break;
    case core::ChestType::ads: name = &chests.AsdChest; break;
    // A type without a chest here leaves name null, and the tile keeps the chest it had.
    default: break;
  }
  if (name) chest_ = core::Chest::Get(*name);
  if (!chest_) return;
  // Null on tiles that bind only the shared widgets, such as the advertisement tile.
  if (priceText_) priceText_->set_text(std::to_string(chest_->cristallsCount));
  chestName_->set_text(engine::Localization::Translate(chest_->chestNameLocalization));
  // A chest without an icon keeps the sprite already on the tile.
  if (!chest_->icon.empty()) icon_->set_sprite(chest_->icon);
}

void TreasureChestSlot::OnBuyButtonClick() {
  // Advertisement chests are not bought: they open through OnShowFinish.
  if (chestType_ == core::ChestType::ads || !chest_) return;
  core::GlobalEventManager::Get().GetEvent<OnBuyChestButtonClick>().Publish(chest_);
}

void TreasureChestSlot::OnShowFinish(backend::ShowResult result) {
  if (result != backend::ShowResult::Success || !chest_) return;
  core::GlobalEventManager::Get().GetEvent<OnOpenChestEvent>().Publish(chest_->chestName);
}

}  // namespace shop
