/*
 * Lays out a chest's rewards as tiles: gold first, then items, then hero parts. Opening copies the
 * reward and starts InstItems, which adds the tiles one at a time; InterruptAnimation stops it and
 * sets them all out at rest from the same copy. Both finish in End, which trades the interrupt
 * button for the close button. The tiles come from a pool whose first used_ entries are in use,
 * and filling_ is set while the coroutine is at work.
 */
#include "src/shop/chests/FullChestItemsPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/ChestItemSlot.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/UiSound.h"

namespace shop {

void FullChestItemsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &FullChestItemsPanel::group_);
  t.Widget("interrupt", &FullChestItemsPanel::interruptButton_);
  t.Click("interrupt", &FullChestItemsPanel::InterruptAnimation);
  t.Widget("content", &FullChestItemsPanel::content_);
  t.Widget("closeButton", &FullChestItemsPanel::closeButton_);
  t.Click("closeButton", &FullChestItemsPanel::OnCloseClick);
}

void FullChestItemsPanel::Awake() {
  if (group_) group_->SetShown(false);
  if (closeButton_) closeButton_->SetActive(false);
  if (interruptButton_) interruptButton_->SetActive(false);
  subs_.Add<OpenFullChestItemsEvent>(this, &FullChestItemsPanel::OnOpenPanel);
}

bool FullChestItemsPanel::shown() const { return group_ && group_->shown(); }

bool FullChestItemsPanel::closeShown() const { return closeButton_ && closeButton_->activeSelf(); }

std::vector<ChestItemSlot*> FullChestItemsPanel::tiles() const {
  std::vector<ChestItemSlot*> shownTiles;
  for (std::size_t i = 0; i < used_ && i < pool_.size(); ++i) {
    if (ChestItemSlot* tile = pool_[i].get()) shownTiles.push_back(tile);
  }
  return shownTiles;
}

void FullChestItemsPanel::OnOpenPanel(const ChestReward& reward) {
  // An earlier fill still running would go on adding tiles to the new summary.
  if (filling_) StopCoroutine(filling_);
  filling_ = {};
  // InstItems reads the reward over many frames, long after this call returns, so it needs its own
  // copy.
  reward_ = reward;
  if (interruptButton_) interruptButton_->SetActive(true);
  if (closeButton_) closeButton_->SetActive(false);
  ReleaseTiles();
  filling_ = StartCoroutine(InstItems());
  if (group_) group_->SetShown(true);
}

ChestItemSlot* FullChestItemsPanel::TakeTile() {
  if (used_ < pool_.size() && pool_[used_]) {
    ChestItemSlot* tile = pool_[used_++].get();
    tile->gameObject().SetActive(true);
    return tile;
  }
  engine::GameObject* made = engine::Layouts::Instantiate("ChestItemSlot", content_.get());
  ChestItemSlot* tile = made ? made->GetComponent<ChestItemSlot>() : nullptr;
  // used_ is unchanged on failure, and callers go on without that tile.
  if (!tile) return nullptr;
  pool_.resize(used_);
  // The new tile has to sit at index used_: with 3 tiles in use it becomes pool_[3], and used_
  // goes to 4.
  pool_.emplace_back(tile);
  ++used_;
  return tile;
}

// Tiles are switched off, not destroyed, and TakeTile hands them out again from the front.
void FullChestItemsPanel::ReleaseTiles() {
  for (const engine::Ref<ChestItemSlot>& tile : pool_) {
    if (tile) tile->gameObject().SetActive(false);
  }
  used_ = 0;
}

engine::Routine FullChestItemsPanel::InstItems() {
  // Pass 0 is the gold and pass i shows items[i - 1], so 3 items take 4 passes. The gold tile
  // comes even when the amount is 0.
  for (std::size_t i = 0; i <= reward_.items.size(); ++i) {
    ChestItemSlot* tile = TakeTile();
    PlaySound("totalItems");
    if (tile) {
      if (i == 0) tile->SetGold(reward_.gold);
      else tile->SetItem(*reward_.items[i - 1].item, reward_.items[i - 1].count);
      tile->ApearAnimation();
    }
    co_await engine::WaitForSeconds{kTileDelay};
  }
  for (const auto& [hero, parts] : reward_.heroesParts) {
    // A missing hero takes up neither a tile nor a delay.
    if (!hero) continue;
    if (ChestItemSlot* tile = TakeTile()) {
      tile->SetHero(*hero, parts);
      tile->ApearAnimation();
    }
    co_await engine::WaitForSeconds{kTileDelay};
  }
  // Emptied so that a later InterruptAnimation finds nothing to stop and returns.
  filling_ = {};
  End();
}

void FullChestItemsPanel::InterruptAnimation() {
  if (!filling_) return;
  StopCoroutine(filling_);
  filling_ = {};
  // Starts again from no tiles instead of adding the rest, so those caught in mid pop-in are
  // settled too.
  ReleaseTiles();
  if (ChestItemSlot* tile = TakeTile()) {
    tile->SetGold(reward_.gold);
    tile->Settle();
  }
  // The order matches InstItems, so an interrupted summary looks the same as a finished one. An
  // entry must carry an item, as it is dereferenced.
  for (const core::ItemsCount& entry : reward_.items) {
    if (ChestItemSlot* tile = TakeTile()) {
      tile->SetItem(*entry.item, entry.count);
      tile->Settle();
    }
  }
  for (const auto& [hero, parts] : reward_.heroesParts) {
    if (!hero) continue;
    if (ChestItemSlot* tile = TakeTile()) {
      tile->SetHero(*hero, parts);
      tile->Settle();
    }
  }
  End();
}

void FullChestItemsPanel::End() {
  if (interruptButton_) interruptButton_->SetActive(false);
  if (closeButton_) closeButton_->SetActive(true);
}

void FullChestItemsPanel::OnCloseClick() {
  // A second click on a closed panel must not publish the event again.
  if (!shown()) return;
  if (closeButton_) closeButton_->SetActive(false);
  // Hidden first: the opening panel may show the next chest's summary from this event.
  if (group_) group_->SetShown(false);
  core::GlobalEventManager::Get().GetEvent<OnChestRewardsGotEvent>().Publish();
}

}  // namespace shop
