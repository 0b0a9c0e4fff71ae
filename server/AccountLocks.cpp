/*
 * Keeps one mutex per account for as long as somebody holds or awaits it. Lock registers under
 * mutex_ and then waits; the Held it returns gives everything back through Release.
 */
#include "server/AccountLocks.h"

#include <algorithm>

namespace server {

AccountLocks::Held::Held(Held&& other) noexcept : owner_(other.owner_), accounts_(std::move(other.accounts_)) {
  other.owner_ = nullptr;
}

AccountLocks::Held::~Held() {
  if (owner_) owner_->Release(accounts_);
}

AccountLocks::Held AccountLocks::Lock(std::vector<std::string> accounts) {
  std::sort(accounts.begin(), accounts.end());
  // Locking one std::mutex twice on the same thread is undefined, so repeated names must go.
  accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
  std::vector<Entry*> entries;
  {
    std::lock_guard lock(mutex_);
    for (const std::string& account : accounts) {
      auto& entry = entries_[account];
      if (!entry) entry = std::make_unique<Entry>();
      ++entry->users;
      entries.push_back(entry.get());
    }
  }
  // Waits without mutex_, which Release needs in order to unlock; the raised users count keeps
  // these entries alive.
  for (Entry* entry : entries) entry->mutex.lock();
  return Held(*this, std::move(accounts));
}

void AccountLocks::Release(const std::vector<std::string>& accounts) {
  std::lock_guard lock(mutex_);
  for (const std::string& account : accounts) {
    auto it = entries_.find(account);
    it->second->mutex.unlock();
    if (--it->second->users == 0) entries_.erase(it);
  }
}

}  // namespace server
