#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace server {

// Orders the calls that touch one account, while calls for other accounts go on beside them.
class AccountLocks {
 public:
  // Holds its accounts until it goes.
  class Held {
   public:
    Held(Held&& other) noexcept;
    Held& operator=(Held&&) = delete;
    ~Held();

   private:
    friend class AccountLocks;
    Held(AccountLocks& owner, std::vector<std::string> accounts) : owner_(&owner), accounts_(std::move(accounts)) {}
    AccountLocks* owner_;
    std::vector<std::string> accounts_;
  };

  // Waits for every named account, taken in one order so two callers never wait on each other.
  Held Lock(std::vector<std::string> accounts);

 private:
  struct Entry {
    std::mutex mutex;
    int users = 0;
  };
  void Release(const std::vector<std::string>& accounts);

  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<Entry>> entries_;  // accounts held or waited for
};

}  // namespace server
