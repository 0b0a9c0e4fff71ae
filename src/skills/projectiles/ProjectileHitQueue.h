#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace skills {

// The client's hits of pooled projectiles waiting to be raised together as event 16; every
// projectile of the client queues here, and the casting skill flushes it 0.1 s after a batch's
// first hit.
class ProjectileHitQueue {
 public:
  struct Entry {
    std::int32_t targetViewId;
    std::int32_t projectileId;
    engine::Vector3 targetPosition;
    std::int32_t ownerViewId;
    std::uint8_t seed;
  };

  static ProjectileHitQueue& Get();
  // Whether hit events travel: online and two or more players in the room.
  static bool EventsAllowed();

  void Add(const Entry& entry) { entries_.push_back(entry); }
  // Raises event 16 with every queued entry, in order; keeps them while events are not allowed.
  void SendHitData();
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace skills
