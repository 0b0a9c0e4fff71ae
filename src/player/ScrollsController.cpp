/*
 * Draws the run's scrolls and answers questions about them by index. GenerateScrolls fills
 * generatedEffects_ with the drawn level-1 effects followed by their level-2 forms in the same
 * order, and the lookups, the pairing and the spawned pick-ups rest on that layout. Identification
 * is kept apart as a list of indices into the draw, so the two lists have to be reset together.
 * Names and descriptions are read through the item a scroll gives, and stay placeholders until its
 * index is in that list.
 */
#include "src/player/ScrollsController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/Scrolls.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/heroes/AtlasController.h"
#include "src/player/ScrollIdentifyEvent.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/PickUp.h"
#include "src/run/ScrollItem.h"

namespace player {

ScrollsController* ScrollsController::Get() { return engine::Singleton<ScrollsController>::Get(); }

void ScrollsController::Awake() {
  kept_ = engine::Singleton<ScrollsController>::KeepFirst(*this);
  // An instance that was not kept neither subscribes here nor draws in Start, so a second
  // controller in a later scene leaves the run's draw alone.
  if (kept_) subs_.Add<core::EndGameEvent>(this, &ScrollsController::OnEndGame);
}

void ScrollsController::Start() {
  if (kept_) GenerateScrolls();
}

const core::Scrolls* ScrollsController::Table() const {
  // A table set through SetScrolls wins over the shared one, which is then not read at all.
  if (scrolls_) return scrolls_;
  try {
    return &core::Scrolls::Get();
  } catch (const engine::DataError& error) {
    // A table that cannot be read becomes null here, so the exception does not reach callers: the
    // draw stays empty and GetMaxScrollsCount gives 0.
    engine::Log::Error(std::string("ScrollsController: the scroll table is not read; no scrolls this run: ") + error.what());
    return nullptr;
  }
}

// Appends to generatedEffects_ without clearing it, which is why RegenerateScrolls empties the
// list first.
void ScrollsController::GenerateScrolls() {
  const core::Scrolls* table = Table();
  if (!table) return;
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  // Without an atlas nothing can be locked, so each scroll counts as open.
  const auto open = [atlas](const effects::GameEffect* effect) { return !atlas || atlas->IsItemOpen(effect); };
  std::vector<const effects::GameEffect*> level1;
  std::vector<const effects::GameEffect*> level2;
  // With lists of 5 and 4 entries, 4 pairs are used and the fifth level-1 scroll cannot be drawn.
  const std::size_t pairs = std::min(table->scrollsEffects.size(), table->scrollsLvl2Effects.size());
  if (table->scrollsEffects.size() != table->scrollsLvl2Effects.size()) {
    engine::Log::Error("ScrollsController: scrollsEffects and scrollsLvl2Effects differ in length; the unpaired ones are left out");
  }
  // Both lists are filtered by their level-1 entry, so the pairs stay aligned.
  for (std::size_t i = 0; i < pairs; ++i) {
    if (!open(table->scrollsEffects[i])) continue;
    level1.push_back(table->scrollsEffects[i]);
    level2.push_back(table->scrollsLvl2Effects[i]);
  }
  std::vector<const effects::GameEffect*> drawnLevel2;
  // Draws without replacement, and stops early when fewer pairs are open than the table asks for:
  // a count of 6 with 4 open pairs gives 4.
  for (int n = 0; n < table->MaxScrollsLvl1Count && !level1.empty(); ++n) {
    const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(level1.size())));
    generatedEffects_.push_back(level1[k]);
    drawnLevel2.push_back(level2[k]);
    // The same position is erased from both lists, or the next k would join a level-1 scroll to
    // another scroll's level-2 form.
    level1.erase(level1.begin() + static_cast<std::ptrdiff_t>(k));
    level2.erase(level2.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // The level-2 half goes in after the level-1 half is complete. With 3 drawn, level 1 holds
  // indices 0 to 2 and level 2 holds 3 to 5, so scroll 1 pairs with scroll 4.
  generatedEffects_.insert(generatedEffects_.end(), drawnLevel2.begin(), drawnLevel2.end());
}

void ScrollsController::RegenerateScrolls() {
  generatedEffects_.clear();
  // The identified indices refer to the old draw; kept, they would reveal whichever scrolls land
  // on the same positions in the new one.
  identifyedScrolls_.clear();
  GenerateScrolls();
}

engine::GameObject* ScrollsController::GetScroll(int index, engine::Vector3 position, engine::Quaternion rotation) const {
  const effects::GameEffect* effect = GetScrollEffect(index);
  if (!effect) {
    engine::Log::Error("ScrollsController: no scroll of index " + std::to_string(index) + " in this run");
    return nullptr;
  }
  engine::GameObject* scroll = core::PoolsManager::Inst(kScrollTemplate, position, rotation);
  if (!scroll) return nullptr;
  if (auto* look = scroll->GetComponent<run::ScrollItem>()) {
    // The pick-up is given its effect by name, as a list of one, so it grants this scroll alone.
    if (run::PickUp* pickUp = look->pickUp()) pickUp->SetEffects({effect->name});
    look->set_index(index);
    const core::Scrolls* table = Table();
    // A level-2 scroll looks up its colour by its own index, in the second half of the draw; an
    // index past the end of the colour list sets no colour.
    if (table && index < static_cast<int>(table->scrollsColors.size())) {
      look->SetColor(table->scrollsColors[static_cast<std::size_t>(index)]);
    }
    // The hint is the name as known at this moment: the placeholder while the index is
    // unidentified.
    look->SetHint(GetScrollEffectName(index));
  }
  return scroll;
}

const effects::GameEffect* ScrollsController::GetScrollEffect(int index) const {
  // This range check lets GetScroll and ItemEffect take any index, since both treat the null as no
  // scroll.
  if (index < 0 || index >= static_cast<int>(generatedEffects_.size())) return nullptr;
  return generatedEffects_[static_cast<std::size_t>(index)];
}

int ScrollsController::GetMaxScrollsCount() const {
  const core::Scrolls* table = Table();
  // The table's wish, not the number drawn, which is smaller when few scrolls are open;
  // RegisterIdentifyedScroll therefore does not use it for pairing.
  return table ? table->MaxScrollsLvl1Count : 0;
}

int ScrollsController::GetScrollIndex(const effects::GameEffect* effect) const {
  const auto it = std::find(generatedEffects_.begin(), generatedEffects_.end(), effect);
  // A null effect gives -1 even if the table put a null entry into the draw.
  return effect && it != generatedEffects_.end() ? static_cast<int>(it - generatedEffects_.begin()) : -1;
}

// Follows the scroll's effect to the inventory item it adds and returns that item's own effect.
// The result is null if the index is outside the draw, the effect adds no item, or the item is not
// found.
const effects::GameEffect* ScrollsController::ItemEffect(int index) const {
  const auto* pickup = dynamic_cast<const effects::AddInventoryItemEffect*>(GetScrollEffect(index));
  const core::InventoryItem* item = pickup ? pickup->FindItem() : nullptr;
  return item ? item->gameEffect : nullptr;
}

int ScrollsController::GetScrollIndexByItemEffect(const effects::GameEffect* itemEffect) const {
  // ItemEffect returns null for a scroll without an item, so a null argument would otherwise match
  // the first such scroll.
  if (!itemEffect) return -1;
  for (int i = 0; i < static_cast<int>(generatedEffects_.size()); ++i) {
    if (ItemEffect(i) == itemEffect) return i;
  }
  return -1;
}

bool ScrollsController::CheckIdentifyedScrolls(int index) const {
  return std::find(identifyedScrolls_.begin(), identifyedScrolls_.end(), index) != identifyedScrolls_.end();
}

std::string ScrollsController::GetScrollEffectName(int index) const {
  // An identified scroll with no item effect still shows the placeholder.
  const effects::GameEffect* effect = CheckIdentifyedScrolls(index) ? ItemEffect(index) : nullptr;
  return effect ? effect->effectName : kUnidentifiedName;
}

std::string ScrollsController::GetScrollEffectDescription(int index) const {
  const effects::GameEffect* effect = CheckIdentifyedScrolls(index) ? ItemEffect(index) : nullptr;
  return effect ? effect->effectDescription : kUnidentifiedDescription;
}

void ScrollsController::RegisterIdentifyedScroll(int index) {
  // Paired by the number drawn: with fewer open scrolls than the table's count, the count would
  // pair a level-2 scroll with another's level-1 form.
  const int drawn = static_cast<int>(generatedEffects_.size()) / 2;
  if (index < 0 || index >= 2 * drawn) return;
  // With 3 drawn, index 1 gives 4 and index 4 gives 1, so either level leads to the other.
  const int pair = index < drawn ? index + drawn : index - drawn;
  for (int identified : {index, pair}) {
    // Recorded before it is announced, so a handler that asks for this scroll's name gets the real
    // one. The pair is not yet recorded during the first announcement.
    identifyedScrolls_.push_back(identified);
    core::GlobalEventManager::Get().GetEvent<core::ScrollIdentifyEvent>().Publish(identified);
  }
}

void ScrollsController::IdentifyAllScrolls() {
  for (int i = 0; i < static_cast<int>(generatedEffects_.size()); ++i) RegisterIdentifyedScroll(i);
}

void ScrollsController::RemoveFromDontDestroyOnLoad() {
  // Once in the active scene, the object is unloaded with that scene instead of outliving it.
  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes.MoveGameObjectToScene(gameObject(), scenes.GetActiveScene());
}

void ScrollsController::OnEndGame(core::EndGameEventArgs* const&) { RemoveFromDontDestroyOnLoad(); }

}  // namespace player
