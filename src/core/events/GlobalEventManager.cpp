/*
 * Implements the registry's lifetime token, per-client access and slot numbering.
 */
#include "src/core/events/GlobalEventManager.h"

#include <atomic>

#include "engine/Context.h"

namespace core {

GlobalEventManager::GlobalEventManager() : token_(new engine::LifeToken) {}

GlobalEventManager::~GlobalEventManager() {
  // Marked dead before the members are destroyed, so a Subscriptions object that outlives the
  // registry skips its events.
  token_->alive = false;
  engine::LifeToken::Release(token_);
}

GlobalEventManager& GlobalEventManager::Get() { return engine::ClientStatic<GlobalEventManager>(); }

std::size_t GlobalEventManager::NextSlot() {
  // Shared by all registries; only uniqueness matters, so relaxed order is enough.
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace core
