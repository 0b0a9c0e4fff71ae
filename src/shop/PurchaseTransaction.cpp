/*
 * Holds the slot, batch and store steps that the offer transactions share. A derived class may
 * claim the slot, buys through BuyTier or BuyProduct, collects pairs with Add and sends them with
 * WriteBatch. Finish, reached through RunThenFinish or the destructor, gives the slot back.
 */
#include "src/shop/PurchaseTransaction.h"

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/shop/StorePurchase.h"
#include "src/ui/PleaseWaitPanel.h"

namespace shop {
namespace {
struct ActiveSlot {
  const PurchaseTransaction* transaction = nullptr;
};
// The slot is kept per client, so one client's purchase does not block another's.
ActiveSlot& Slot() { return engine::ClientStatic<ActiveSlot>(); }
}  // namespace

const PurchaseTransaction* PurchaseTransaction::activeTransaction() { return Slot().transaction; }

PurchaseTransaction::~PurchaseTransaction() {
  // A transaction dropped midway would otherwise leave the slot taken and the wait panel showing.
  Finish();
}

void PurchaseTransaction::AddPurchaseData(std::string key, engine::Json value) {
  extraKeys_.push_back(std::move(key));
  extraValues_.push_back(std::move(value));
}

void PurchaseTransaction::ClaimSlot() {
  // A refused claim is silent, so the caller has to ask HoldsSlot before it goes on.
  if (Slot().transaction != nullptr) return;
  Slot().transaction = this;
  ui::PleaseWaitPanel::Show();
}

bool PurchaseTransaction::HoldsSlot() const { return Slot().transaction == this; }

void PurchaseTransaction::Finish() {
  if (!HoldsSlot()) return;
  Slot().transaction = nullptr;
  ui::PleaseWaitPanel::Hide();
}

void PurchaseTransaction::RunThenFinish(const std::function<void()>& callback) {
  // The token is copied to the stack because the callback may destroy this object, after which no
  // member may be read.
  const std::weak_ptr<bool> alive = alive_;
  callback();
  if (!alive.expired()) Finish();
}

void PurchaseTransaction::Add(std::string key, engine::Json value) {
  keys_.push_back(std::move(key));
  values_.push_back(std::move(value));
}

bool PurchaseTransaction::WriteBatch() {
  // The offer's own pairs join last, so Gold and Items followed by a bought flag go out in the
  // same write.
  for (std::size_t i = 0; i < extraKeys_.size(); ++i) Add(extraKeys_[i], extraValues_[i]);
  extraKeys_.clear();
  extraValues_.clear();
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  if (prefs == nullptr) {
    engine::Log::Error("PurchaseTransaction: no store; the grant is not written");
    return false;
  }
  bool written = false;
  // A failed device save leaves the values cached and queued; nothing is undone here.
  prefs->SetPrefs(keys_, values_, [&written] { written = true; });
  return written;
}

void PurchaseTransaction::BuyProduct(const std::string& productId, const std::string& priceText,
                                     std::function<void()> grant, std::function<void()> fail) {
  StorePurchase::Buy(productId, priceText, alive_, std::move(grant), std::move(fail));
}

void PurchaseTransaction::BuyTier(const std::string& pack, SpecialOfferType tier, std::function<void()> grant,
                                  std::function<void()> fail) {
  const std::string price = GetPrice(tier);
  // An empty price stops the sale before the store is asked, and fail runs within this call.
  if (price.empty()) {
    engine::Log::Error("PurchaseTransaction: " + pack + " has no price tier " +
                       std::to_string(static_cast<int>(tier)) + "; nothing bought");
    fail();
    return;
  }
  // For a tier named small, the pack tickets_offer would be asked for as tickets_offer_small.
  BuyProduct(pack + "_" + TierName(tier), price, std::move(grant), std::move(fail));
}

}  // namespace shop
