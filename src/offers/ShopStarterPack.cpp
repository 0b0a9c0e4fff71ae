/*
 * Runs the shop's starter pack carousel. OnPrefsReady rebuilds it from the stored flags whenever
 * the preferences become ready or the world changes, filling packs_ and slots_ side by side.
 * curPack_ indexes both vectors, and the price, the arrows, the visible slot and the buy button
 * all follow it. A purchase runs through transaction_, and the buy event then takes the pack out
 * of the row.
 */
#include "src/offers/ShopStarterPack.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/StarterPacks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/StarterPackPurchase.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/OfferShopSlot.h"
#include "src/shop/ShopWindow.h"
#include "src/shop/StarterPackTransaction.h"
#include "src/ui/LanguageEvents.h"

namespace offers {
namespace {
using backend::NetworkPrefs;

// Pack 3 uses "StarterPack3" for bought and "ViewedOffers_3" for viewed. These keys hold the
// player's stored state, so changing their form would lose it.
std::string PackKey(int packNumber) { return "StarterPack" + std::to_string(packNumber); }
std::string ViewedKey(int packNumber) { return "ViewedOffers_" + std::to_string(packNumber); }

// The last pack on sale: the current world's, or the last authored one beyond it.
int LastPackOnSale() {
  // Pack numbers start at 0: five authored packs in world 7 give min(7, 4) = 4. With none authored
  // the result is -1, and the loops over packs do not run.
  const int authored = static_cast<int>(core::StarterPacks::Get().rewards.size());
  return std::min(core::WorldsData::GetWorldNumber(), authored - 1);
}
}  // namespace

bool ShopStarterPack::IsPackGetted(int packNumber) { return NetworkPrefs::GetInt(PackKey(packNumber)) == 1; }

// Writes the flag only. A carousel already on screen drops the pack when the buy event arrives or
// at the next rebuild.
void ShopStarterPack::SetPackAsBought(int packNumber) { NetworkPrefs::SetInt(PackKey(packNumber), 1); }

bool ShopStarterPack::HasOffers() { return GetPrevOfferNumber() >= 0; }

int ShopStarterPack::GetPrevOfferNumber() {
  // Counts down so that the newest world's pack wins: with 3 and 2 bought, pack 1 is returned even
  // if 0 is free too.
  for (int n = LastPackOnSale(); n >= 0; --n) {
    if (!IsPackGetted(n)) return n;
  }
  return -1;
}

std::string ShopStarterPack::PriceText(float price) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros, so 5.0 reads "5$" and the float
  // error in 4.99 does not show.
  std::snprintf(text, sizeof text, "%g$", static_cast<double>(price));
  return text;
}

bool ShopStarterPack::IsOfferViewed(int packNumber) { return NetworkPrefs::GetInt(ViewedKey(packNumber)) == 1; }

ShopStarterPack::ShopStarterPack() = default;
ShopStarterPack::~ShopStarterPack() = default;

// The bindings must be in place before Awake, which uses offersAlert_ straight away.
void ShopStarterPack::BindWidgets(engine::WidgetTable& t) {
  t.Widget("line", &ShopStarterPack::lineRT_);
  t.Widget("leftButton", &ShopStarterPack::leftButton_);
  t.Widget("rightButton", &ShopStarterPack::rightButton_);
  t.Widget("buyButton/price", &ShopStarterPack::priceText_);
  t.Widget("oldPrice", &ShopStarterPack::oldPriceText_);
  t.Widget("offersAlert", &ShopStarterPack::offersAlert_);
  t.Click("leftButton", &ShopStarterPack::OnLeftButtonClick);
  t.Click("rightButton", &ShopStarterPack::OnRightButtonClick);
  t.Click("buyButton", &ShopStarterPack::OnBuyClick);
}

void ShopStarterPack::Awake() {
  offersAlert_->SetActive(false);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ShopStarterPack::OnPrefsReady);
  subs_.Add<progression::OnWorldChangedEvent>(this, &ShopStarterPack::OnWorldChanged);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &ShopStarterPack::OnLanguageChange);
  subs_.Add<OnSpetialOfferBuyEvent>(this, &ShopStarterPack::RemovePackFromList);
}

// The menu is entered again after every run, long after the store's ready event.
void ShopStarterPack::Start() {
  if (NetworkPrefs::IsReady()) OnPrefsReady();
}

// The world number is not needed from the event, as LastPackOnSale reads the current one.
void ShopStarterPack::OnWorldChanged(int) { OnPrefsReady(); }

// Can run many times: the old slots are cleared first, so a repeated event does not duplicate
// packs.
void ShopStarterPack::OnPrefsReady() {
  ClearList();
  const auto& rewards = core::StarterPacks::Get().rewards;
  for (int n = 0; n <= LastPackOnSale(); ++n) {
    if (IsPackGetted(n)) continue;
    engine::GameObject* made = engine::Layouts::Instantiate("OfferShopSlot", &lineRT_->transform());
    auto* slot = made ? made->GetComponent<shop::OfferShopSlot>() : nullptr;
    if (!slot) continue;
    // Placed by the number of slots made so far, not by pack number, so bought packs leave no gap:
    // with pack 1 bought, packs 0 and 2 stand at 0 and 950.
    made->GetComponent<engine::RectTransform>()->set_anchoredPosition({kMoveDistance * static_cast<float>(slots_.size()), 0});
    slot->SetReward(rewards[static_cast<std::size_t>(n)]);
    slot->SetOfferNumber(n);
    slot->UpdateUI();
    // Restores the stored mark before the alert is worked out below; otherwise packs seen in an
    // earlier session would raise it again.
    if (IsOfferViewed(n)) slot->SetAsViewed();
    // Both vectors grow together, and only for a slot that was really made, so one index means the
    // same pack in each.
    slots_.push_back(slot);
    packs_.push_back(n);
  }
  if (!packs_.empty()) {
    UpdatePrice();
    leftButton_->SetActive(false);
    rightButton_->SetActive(curPack_ < static_cast<int>(packs_.size()) - 1);
  }
  ShowSlotInView();
  SetOfferAsViewed();
}

void ShopStarterPack::ClearList() {
  for (const engine::Ref<shop::OfferShopSlot>& slot : slots_) {
    if (!slot) continue;
    slot->gameObject().SetActive(false);
    engine::Destroy(slot->gameObject());
  }
  slots_.clear();
  packs_.clear();
}

// Goes through two indexes: with packs_ {0, 2} and curPack_ 1, the prices come from rewards[2].
// When curPack_ points at no pack, the old texts stay.
void ShopStarterPack::UpdatePrice() {
  if (curPack_ < 0 || curPack_ >= static_cast<int>(packs_.size())) return;
  const auto& pack = core::StarterPacks::Get().rewards[static_cast<std::size_t>(packs_[static_cast<std::size_t>(curPack_)])];
  oldPriceText_->set_text(PriceText(pack.oldPrice));
  priceText_->set_text(PriceText(pack.price));
}

void ShopStarterPack::UpdateArrows() {
  leftButton_->SetActive(curPack_ > 0);
  // The cast to int matters for an empty list: 0 < -1 is false and hides the arrow, while an
  // unsigned size minus 1 would wrap to a huge number.
  rightButton_->SetActive(curPack_ < static_cast<int>(packs_.size()) - 1);
}

void ShopStarterPack::OnRightButtonClick() {
  ++curPack_;
  // The strip slides only if the index really moved. On the last of three packs, 2 becomes 3 and
  // is set back to 2 with no slide.
  if (curPack_ < static_cast<int>(packs_.size())) MooveRight();
  else curPack_ = static_cast<int>(packs_.size()) - 1;
  UpdatePrice();
  UpdateArrows();
  ShowSlotInView();
  SetOfferAsViewed();
}

void ShopStarterPack::OnLeftButtonClick() {
  --curPack_;
  if (curPack_ < 0) curPack_ = 0;
  else MooveLeft();
  UpdatePrice();
  UpdateArrows();
  ShowSlotInView();
}

// The line moves against the direction of travel: the pack at 950 comes into view when the line
// shifts 950 to the left. The step must equal the spacing used to place the slots, hence the
// shared kMoveDistance.
void ShopStarterPack::MooveRight() {
  engine::UiTweens::AnchorPosX(*lineRT_, lineRT_->anchoredPosition().x - kMoveDistance, kMoveTime)->SetLink(*this);
}

void ShopStarterPack::MooveLeft() {
  engine::UiTweens::AnchorPosX(*lineRT_, lineRT_->anchoredPosition().x + kMoveDistance, kMoveTime)->SetLink(*this);
}

void ShopStarterPack::ShowSlotInView() {
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
    if (slots_[static_cast<std::size_t>(i)]) slots_[static_cast<std::size_t>(i)]->gameObject().SetActive(i == curPack_);
  }
}

void ShopStarterPack::SetOfferAsViewed() {
  if (slots_.empty()) return;
  if (curPack_ >= 0 && curPack_ < static_cast<int>(slots_.size())) {
    shop::OfferShopSlot* slot = slots_[static_cast<std::size_t>(curPack_)].get();
    // The flag is stored only at the first viewing, so paging back and forth does not write it
    // again.
    if (slot && !slot->IsViewed()) {
      slot->SetAsViewed();
      NetworkPrefs::SetInt(ViewedKey(slot->GetOfferNumber()), 1);
    }
  }
  UpdateNewOffersAlerts();
}

void ShopStarterPack::UpdateNewOffersAlerts() {
  offersAlert_->SetActive(false);
  const bool unseen =
      std::any_of(slots_.begin(), slots_.end(), [](const engine::Ref<shop::OfferShopSlot>& s) { return s && !s->IsViewed(); });
  if (unseen) offersAlert_->SetActive(true);
  // Published with false as well as true, so listeners can also clear their mark.
  core::GlobalEventManager::Get().GetEvent<OnNewOffersFindEvent>().Publish(unseen);
}

bool ShopStarterPack::offersAlertShown() const { return offersAlert_->activeSelf(); }

void ShopStarterPack::OnBuyClick() {
  // buying_ blocks a second press while a purchase is under way.
  if (packs_.empty() || buying_ || curPack_ < 0 || curPack_ >= static_cast<int>(packs_.size())) return;
  buying_ = true;
  shop::ShopWindow::SetInAppBuyingState(true);
  // Both callbacks get this same ending, so either outcome unlocks buying. buying_ is set before
  // Start, so a callback that runs inside Start is not overwritten afterwards.
  const auto done = [this] {
    buying_ = false;
    shop::ShopWindow::SetInAppBuyingState(false);
  };
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = StarterPackPurchase::Start(packs_[static_cast<std::size_t>(curPack_)], done, done);
  // Without a transaction there is nothing to call back, so the lock is lifted here.
  if (!transaction_) done();
}

void ShopStarterPack::RemovePackFromList(int packNumber) {
  const auto at = std::find(packs_.begin(), packs_.end(), packNumber);
  if (at != packs_.end()) {
    // Taken before either erase, because erasing from packs_ invalidates the iterator.
    const auto index = static_cast<std::size_t>(at - packs_.begin());
    if (slots_[index]) {
      slots_[index]->gameObject().SetActive(false);
      engine::Destroy(slots_[index]->gameObject());
    }
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
    packs_.erase(at);
    // The packs after it close up, as the strip's row would.
    for (std::size_t i = index; i < slots_.size(); ++i) {
      if (slots_[i]) slots_[i]->GetComponent<engine::RectTransform>()->set_anchoredPosition({kMoveDistance * static_cast<float>(i), 0});
    }
  }
  // Steps to the pack on the left. At index 0 the strip stays put, and the pack that closed up
  // into the first place is shown.
  OnLeftButtonClick();
}

// The price texts need no refresh, since PriceText contains no words.
void ShopStarterPack::OnLanguageChange() {
  for (const engine::Ref<shop::OfferShopSlot>& slot : slots_) {
    if (slot) slot->UpdateUI();
  }
}

}  // namespace offers
