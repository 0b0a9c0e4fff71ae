/*
 * Sells random talent levels for gold at a price that climbs a table, and shows a slot for each
 * talent gained. Awake restores the two progress indices from the device settings, then set_data
 * resolves the talents and builds the slots. A purchase runs through CanBuyTalent, Draw, Pay and
 * ApplyTalent in that order, and UpdateUI then chooses what stands in the price's place. Levels
 * that change elsewhere arrive through the store's signal and refresh the same slots.
 */
#include "src/heroes/talents/TalentsPanel.h"

#include <algorithm>
#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLevel.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/TalantKinds.h"
#include "src/heroes/talents/TalentSlot.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/shop/Gold.h"

namespace heroes {

namespace {
bool IsFull(const core::TalantDefinition& talant) { return TalantController::GetTalantValue(talant.name) >= talant.maxCount; }

// What the perk does, then its extra line when it has one: most talents' perks have none.
std::string SlotDescription(const perks::HeroStartPerk& perk) {
  std::string text = perk.GetPerkDescription();
  if (!perk.descriptionAddition.empty()) text += "\n" + perk.GetPerkDescriptionAddition();
  return text;
}
}  // namespace

void TalentsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("slots", &TalentsPanel::content_);
  t.Widget("description", &TalentsPanel::descriptionText_);
  t.Widget("price", &TalentsPanel::price_);
  t.Widget("price/priceText", &TalentsPanel::priceText_);
  t.Widget("notEnoughLevelText", &TalentsPanel::notEnoughLevelText_);
  t.Widget("allLearnedText", &TalentsPanel::allLearnedText_);
  t.Click("buyButton", &TalentsPanel::BuyTalent);
}

TalentsPanel* TalentsPanel::Get() { return engine::Singleton<TalentsPanel>::Get(); }

void TalentsPanel::Awake() {
  // The first panel to wake stays the shared one; a second leaves it in place.
  if (!engine::Singleton<TalentsPanel>::Remembered()) engine::Singleton<TalentsPanel>::Remembered() = this;
  subs_.Add<core::OnTalentClick>(this, &TalentsPanel::ShowTalentDescription);
  // The levels the tree teaches, and those the login brings, show here and count against the
  // account level too.
  if (TalantController* store = TalantController::Get()) {
    updateTalantsId_ = store->updateTalants().Subscribe([this] { OnTalentLevelsChange(); });
  }
  // Both indices must be read before set_data, which fits the price index to the table. A negative
  // stored value counts as 0.
  curTalentIndex_ = std::max(0, engine::DeviceSettings::GetInt(kTalentIndexKey));
  curCostIndex_ = std::max(0, engine::DeviceSettings::GetInt(kCostIndexKey));
  set_data(TalentsShopData::Get());
}

void TalentsPanel::OnDestroy() {
  subs_.Clear();
  if (TalantController* store = TalantController::Get(); store && updateTalantsId_ != 0) {
    store->updateTalants().Unsubscribe(updateTalantsId_);
  }
}

// Can be called again with other data: the old slots are destroyed and new ones made from the
// stored levels.
void TalentsPanel::set_data(const TalentsShopData& data) {
  data_ = data;
  // A stored index past the table counts as its last price.
  curCostIndex_ = std::clamp(curCostIndex_, 0, std::max(0, static_cast<int>(data_.costTable.size()) - 1));
  // Has to come before the slots are made, as the loop below walks the list it fills.
  ResolveTalents();
  for (auto& [name, slot] : currentTalents_) {
    if (slot) engine::Destroy(slot->gameObject());
  }
  currentTalents_.clear();
  for (const core::TalantDefinition* talant : talents_) {
    const int level = TalantController::GetTalantValue(talant->name);
    // A talent at level 0 gets no slot here; RefreshSlot makes one when its first level arrives.
    if (level > 0) InstantiateTalentSlot(*talant, level);
  }
  if (descriptionText_) descriptionText_->set_text("");
  UpdateUI();
}

// Fills two lists: talents_, the stock that is drawn from, and talentList_, the authored first
// talents. Both point into the store's map, so the map has to outlive them.
void TalentsPanel::ResolveTalents() {
  talents_.clear();
  talentList_.clear();
  const TalantController* store = TalantController::Get();
  if (!store) {
    engine::Log::Error("TalentsPanel: no talent store; the shop sells nothing");
    return;
  }
  for (const core::TalantDefinition& talant : store->talantMap().talants) {
    if (KindOfTalant(talant.name) == TalantKind::talent) talents_.push_back(&talant);
  }
  for (const std::string& name : data_.talentList) {
    // Searched in the stock and not in the whole map, so the name of a scheme or tome is logged
    // and left out as well. Order and repeats are kept: a name listed twice can give two levels.
    const auto found = std::find_if(talents_.begin(), talents_.end(), [&](const core::TalantDefinition* t) { return t->name == name; });
    if (found == talents_.end()) {
      engine::Log::Error("TalentsPanel: the first talents name \"" + name + "\", which the shop does not sell; left out");
      continue;
    }
    talentList_.push_back(*found);
  }
}

// The index stays inside the table through the clamp in set_data and the limit in BuyTalent. The 0
// for an empty table is no free purchase, since CanBuyTalent refuses one.
int TalentsPanel::price() const {
  if (data_.costTable.empty()) return 0;
  return data_.costTable[static_cast<std::size_t>(curCostIndex_)];
}

// False for an empty stock too, so a shop without talents shows the all-learned text.
bool TalentsPanel::AnyTalentLeft() const {
  return std::any_of(talents_.begin(), talents_.end(), [](const core::TalantDefinition* t) { return !IsFull(*t); });
}

bool TalentsPanel::CanBuyTalent() const {
  const TalantController* store = TalantController::Get();
  if (!store || data_.costTable.empty()) return false;
  // The account level allows for one more than its number: at a current level of 4 a purchase
  // passes with 5 talents applied and is refused with 6.
  return shop::Gold::GetCurrentGold() >= price() && backend::AccountLevel::GetCurLevel() + 1 >= store->GetAppliedTalentsCount() &&
         AnyTalentLeft();
}

// One uniform draw among the talents with a level left, on every purchase; while the authored
// list lasts its next talent with a level left replaces it.
const core::TalantDefinition* TalentsPanel::Draw() {
  // Full talents are left out before the draw, so the choice is never one that has to be drawn
  // again.
  std::vector<const core::TalantDefinition*> open;
  for (const core::TalantDefinition* talant : talents_) {
    if (!IsFull(*talant)) open.push_back(talant);
  }
  if (open.empty()) return nullptr;
  const core::TalantDefinition* drawn = open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
  while (curTalentIndex_ < static_cast<int>(talentList_.size())) {
    const core::TalantDefinition* first = talentList_[static_cast<std::size_t>(curTalentIndex_)];
    // An entry is used up whether it is given or skipped, and the index is stored each time. If
    // the first entry is full and the second is not, the second is given and the index ends at 2,
    // so a restart does not go back to either.
    ++curTalentIndex_;
    engine::DeviceSettings::SetInt(kTalentIndexKey, curTalentIndex_);
    if (!IsFull(*first)) {
      drawn = first;
      break;
    }
  }
  return drawn;
}

// With a Gold object present the amount goes out as an event and the balance is not written here;
// without one this method writes it itself.
void TalentsPanel::Pay(int amount) {
  if (shop::Gold::Get()) {
    core::GlobalEventManager::Get().GetEvent<TalentBuyEvent>().Publish(amount);
  } else {
    shop::Gold::SetCurrentGold(shop::Gold::GetCurrentGold() - amount);
  }
}

// The price and the level go in the same step: a reveal cut short, or a scene left during it,
// loses nothing that was paid for.
void TalentsPanel::BuyTalent() {
  if (!CanBuyTalent()) return;
  if (descriptionText_) descriptionText_->set_text("");
  DisableHighline();
  const core::TalantDefinition* talant = Draw();
  if (!talant) return;
  curentTalent_ = talant;
  // The reveal reads the level before and after from here.
  core::GlobalEventManager::Get().GetEvent<core::TalentChooseEvent>().Publish(talant);
  // Paid before the index moves, because price() reads the table at curCostIndex_.
  Pay(price());
  // The last price repeats: in a table of 100, 200, 300 the index stops at 2 and each further
  // purchase costs 300. CanBuyTalent has ruled out an empty table, so this cannot become -1.
  curCostIndex_ = std::min(curCostIndex_ + 1, static_cast<int>(data_.costTable.size()) - 1);
  engine::DeviceSettings::SetInt(kCostIndexKey, curCostIndex_);
  // Comes after TalentChooseEvent, so handlers of that event still find the old level in the
  // store.
  ApplyTalent(*talant);
}

// Adds a level without testing maxCount: Draw has already left out full talents. The level is
// written first, because the slot, the handlers of the event and UpdateUI all read it back.
void TalentsPanel::ApplyTalent(const core::TalantDefinition& talant) {
  TalantController::SetTalantValue(talant.name, TalantController::GetTalantValue(talant.name) + 1);
  RefreshSlot(talant);
  if (const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(talant.perk)) perk->TalantApply();
  const core::TalantDefinition* applied = &talant;
  core::GlobalEventManager::Get().GetEvent<core::ApplyTalentEvent>().Publish(applied);
  UpdateUI();
}

void TalentsPanel::ShowTalentDescription(TalentSlot* const& slot) {
  // Another shop's slot (a second talents window) is that shop's business.
  if (!slot || !content_ || !slot->transform().IsChildOf(*content_)) return;
  const core::TalantDefinition* talant = slot->talantDefinition();
  const perks::HeroStartPerk* perk = talant ? perks::HeroStartPerksMap::Get().Find(talant->perk) : nullptr;
  // A slot without a talent or perk empties the text instead of leaving the previous description.
  if (descriptionText_) descriptionText_->set_text(perk ? SlotDescription(*perk) : std::string());
  // The old slot loses its tint before the new one is remembered; afterwards nothing here would
  // lead back to it. The new tint is set by the slot itself once the click event returns.
  DisableHighline();
  currentHighlineTalent_ = slot;
}

void TalentsPanel::DisableHighline() {
  if (TalentSlot* slot = currentHighlineTalent_.get()) slot->DisableHighLine();
}

void TalentsPanel::InstantiateTalentSlot(const core::TalantDefinition& talant, int level) {
  engine::GameObject* made = content_ ? engine::Layouts::Instantiate(kTalentSlotTemplate, content_.get()) : nullptr;
  auto* slot = made ? made->GetComponent<TalentSlot>() : nullptr;
  if (!slot) return;
  slot->SetImage(talant.openIcon);
  slot->SetValue(level);
  slot->set_talantDefinition(&talant);
  // Entered only when the slot was really made, so after a failure RefreshSlot tries again at the
  // next change.
  currentTalents_[talant.name] = slot;
}

// Looks up with find, as the index operator would add an empty entry for an unknown name.
TalentSlot* TalentsPanel::SlotOf(const std::string& talentName) const {
  const auto found = currentTalents_.find(talentName);
  return found == currentTalents_.end() ? nullptr : found->second.get();
}

// An existing slot just takes the new number, even 0. A new one is made only for a talent of this
// shop's stock, so schemes and tomes never get one.
void TalentsPanel::RefreshSlot(const core::TalantDefinition& talant) {
  const int level = TalantController::GetTalantValue(talant.name);
  if (TalentSlot* slot = SlotOf(talant.name)) {
    slot->SetValue(level);
  } else if (level > 0 && std::find(talents_.begin(), talents_.end(), &talant) != talents_.end()) {
    InstantiateTalentSlot(talant, level);
  }
}

void TalentsPanel::OnTalentLevelsChange() {
  // Walks the stock and not the slots, so a talent learned elsewhere for the first time gets its
  // slot here.
  for (const core::TalantDefinition* talant : talents_) RefreshSlot(*talant);
  UpdateUI();
}

// Exactly one of the three shows: all learned comes first, then the low account level, else the
// price. Gold plays no part, so the price stays visible when the player cannot afford it.
void TalentsPanel::UpdateUI() {
  if (priceText_) priceText_->set_text(std::to_string(price()));
  const TalantController* store = TalantController::Get();
  const bool allLearned = !AnyTalentLeft();
  const bool lowLevel = !allLearned && store && backend::AccountLevel::GetCurLevel() + 1 < store->GetAppliedTalentsCount();
  if (allLearnedText_) allLearnedText_->SetActive(allLearned);
  if (notEnoughLevelText_) notEnoughLevelText_->SetActive(lowLevel);
  if (price_) price_->SetActive(!allLearned && !lowLevel);
}

}  // namespace heroes
