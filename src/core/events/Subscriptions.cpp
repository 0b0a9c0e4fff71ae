/*
 * Unsubscribes an owner's handlers in the order they were added.
 */
#include "src/core/events/Subscriptions.h"

namespace core {

void Subscriptions::Clear() {
  for (const Entry& entry : entries_) Drop(entry);
  entries_.clear();
}

void Subscriptions::Drop(const Entry& entry) {
  // The token is released either way, to balance Add's Acquire.
  if (entry.bus->alive) entry.unsubscribe(entry);
  engine::LifeToken::Release(entry.bus);
}

}  // namespace core
