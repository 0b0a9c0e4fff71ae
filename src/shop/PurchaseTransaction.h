#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/shop/SpecialOfferType.h"

namespace shop {

// The base of the offer transactions: the one active slot that lets a single slot-holding offer
// transaction run at a time (its holder shows the please-wait panel), the grant's batch written in
// one store write, and the priced purchase through the store stand-in. A transaction serves one
// purchase; the caller keeps it until one of its callbacks ran.
class PurchaseTransaction {
 public:
  PurchaseTransaction(const PurchaseTransaction&) = delete;
  PurchaseTransaction& operator=(const PurchaseTransaction&) = delete;

  static const PurchaseTransaction* activeTransaction();
  // Puts a pair of the offer's own (its bought flag) into the grant's batch, after the grant's keys.
  void AddPurchaseData(std::string key, engine::Json value);

  const std::vector<std::string>& keys() const { return keys_; }
  const std::vector<engine::Json>& values() const { return values_; }

 protected:
  PurchaseTransaction() = default;
  ~PurchaseTransaction();

  // Takes the slot when it is free and shows the wait panel; nothing when another holds it.
  void ClaimSlot();
  bool HoldsSlot() const;
  // Frees the slot when held and hides the wait panel.
  void Finish();
  // Runs the caller's callback, then finishes unless the callback ended the transaction.
  void RunThenFinish(const std::function<void()>& callback);
  void Add(std::string key, engine::Json value);
  // One store write of the batch; false, logged, when the store could not keep it.
  bool WriteBatch();
  // Asks the store stand-in for the product; on success runs grant, then adds priceText to the
  // revenue total and publishes OnInAppPurchaseSuccessEvent; otherwise runs fail.
  void BuyProduct(const std::string& productId, const std::string& priceText, std::function<void()> grant,
                  std::function<void()> fail);
  // The same for an offer sold at a price tier: the product is pack + "_" + the tier's name; a
  // tier without a price fails at once, logged.
  void BuyTier(const std::string& pack, SpecialOfferType tier, std::function<void()> grant, std::function<void()> fail);

  // Expires when the transaction ends, for answers that may come later.
  std::weak_ptr<bool> Alive() const { return alive_; }

  std::vector<std::string> keys_;
  std::vector<engine::Json> values_;

 private:
  std::vector<std::string> extraKeys_;
  std::vector<engine::Json> extraValues_;
  // Read by the store's answer, which may come after the caller dropped the transaction.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shop
