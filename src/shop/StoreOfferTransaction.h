#pragma once
#include <functional>

#include "src/shop/PurchaseTransaction.h"

namespace shop {

// An offer bought in the store for money whose callbacks take nothing (the passes, the hero offers):
// it holds the slot from its making and answers the caller through exactly one of its two callbacks.
class StoreOfferTransaction : public PurchaseTransaction {
 public:
  using Callback = std::function<void()>;

 protected:
  StoreOfferTransaction(Callback onTransactionFailure, Callback onTransactionSuccess);

  // Each runs its callback, drops the other one, and finishes the transaction.
  void Succeed();
  void Fail();

 private:
  Callback onTransactionFailure_;
  Callback onTransactionSuccess_;
};

}  // namespace shop
