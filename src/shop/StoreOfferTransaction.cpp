/*
 * Ends an offer in one of two mirrored ways: the chosen callback moves to a local, the opposite
 * one is cleared, and RunThenFinish gets the call.
 */
#include "src/shop/StoreOfferTransaction.h"

#include <utility>

namespace shop {

StoreOfferTransaction::StoreOfferTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : onTransactionFailure_(std::move(onTransactionFailure)), onTransactionSuccess_(std::move(onTransactionSuccess)) {
  ClaimSlot();
}

void StoreOfferTransaction::Succeed() {
  const Callback success = std::move(onTransactionSuccess_);
  onTransactionFailure_ = {};
  // The lambda holds the local callback by reference, so it is valid only until this function
  // returns.
  RunThenFinish([&] {
    if (success) success();
  });
}

void StoreOfferTransaction::Fail() {
  const Callback failure = std::move(onTransactionFailure_);
  onTransactionSuccess_ = {};
  RunThenFinish([&] {
    if (failure) failure();
  });
}

}  // namespace shop
