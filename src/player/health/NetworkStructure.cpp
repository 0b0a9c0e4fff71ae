/*
 * Copies a structure's hit points and last hitting player through the network stream, in that
 * order on both sides.
 */
#include "src/player/health/NetworkStructure.h"

#include <cstdint>

#include "engine/Log.h"
#include "realtime/NetworkStream.h"
#include "src/player/health/Health.h"

namespace player {

void NetworkStructure::Awake() { health_ = GetComponent<Health>(); }

void NetworkStructure::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  Health* health = health_.get();
  if (stream.isWriting()) {
    // Without a Health, 0 and -1 still go out, so the reader finds two values.
    stream.SendNext(static_cast<std::int32_t>(health ? health->health() : 0));
    stream.SendNext(static_cast<std::int32_t>(health ? health->lastHitPlayerId() : -1));
    return;
  }
  const engine::Value hp = stream.ReceiveNext();
  const engine::Value lastHit = stream.ReceiveNext();
  const std::int32_t* h = hp.as<std::int32_t>();
  const std::int32_t* id = lastHit.as<std::int32_t>();
  if (!h || !id) {
    engine::Log::Error("NetworkStructure: state without hit points and last hitting player");
    return;
  }
  // Checked only after both reads, so the stream is consumed even when there is nothing to update.
  if (!health) return;
  health->SetHealth(*h);
  health->set_lastHitPlayerId(*id);
}

}  // namespace player
