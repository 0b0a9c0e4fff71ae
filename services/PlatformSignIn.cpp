/*
 * Answers a sign-in request through a task posted to the main thread.
 */
#include "services/PlatformSignIn.h"

#include "engine/Context.h"

namespace services {

PlatformSignIn& PlatformSignIn::Get() { return engine::ClientStatic<PlatformSignIn>(); }

void PlatformSignIn::Authenticate(std::function<void(bool success)> done) {
  ++authentications_;
  // Copied now, so changing the account before the answer doesn't affect this request.
  const std::string account = accountId_;
  engine::Current().PostToMainThread([this, account, done = std::move(done)] {
    // Set before done runs, so the callback can already read userId().
    userId_ = account;
    done(!account.empty());
  });
}

}  // namespace services
