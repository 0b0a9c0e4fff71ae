/*
 * Claims the slot on construction and ends through Succeed or Fail; each drops the other's
 * callback, runs its own from a local that survives the transaction's destruction, then frees the
 * slot if still alive.
 */
#include "src/shop/PassTransaction.h"

#include <utility>

namespace shop {

PassTransaction::PassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : onTransactionFailure_(std::move(onTransactionFailure)), onTransactionSuccess_(std::move(onTransactionSuccess)) {
  ClaimSlot();
}

void PassTransaction::Succeed() {
  const Callback success = std::move(onTransactionSuccess_);
  onTransactionFailure_ = {};
  RunThenFinish([&] {
    if (success) success();
  });
}

void PassTransaction::Fail() {
  const Callback failure = std::move(onTransactionFailure_);
  onTransactionSuccess_ = {};
  RunThenFinish([&] {
    if (failure) failure();
  });
}

}  // namespace shop
