/*
 * Destroying an object marks its token dead but frees it at the last release, so remaining Refs
 * can still read it.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

void LifeToken::Release(LifeToken* token) {
  if (token && --token->refs == 0) delete token;
}

Object::Object() : token_(new LifeToken), instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

Object::~Object() {
  token_->alive = false;
  LifeToken::Release(token_);
}

}  // namespace engine
