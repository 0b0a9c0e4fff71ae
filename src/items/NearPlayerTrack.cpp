/*
 * Polls the distance from this hero to the others and keeps an ordered list of the players within
 * the radius. An arrival, a departure or a disconnect of someone inside closes the current stretch
 * of company, logs it and restarts the clock if anyone remains. The list and the clock change
 * together, so a record has to be written before either is touched.
 */
#include "src/items/NearPlayerTrack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RoomPlayer.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"

namespace items {

namespace {
void NearTrackLogEntry(std::string_view key, const std::string& value) {
  engine::Log::Info(std::string(key) + ": " + value);
}
}  // namespace

void NearPlayerTrack::Awake() {
  playersInside_.reserve(kReservedPlayers);
  heroes_.reserve(kReservedPlayers);
  subs_.Add<net::PlayerDisconnectEvent>(this, &NearPlayerTrack::OnPlayerDisconnect);
}

void NearPlayerTrack::OnDestroy() {
  if (tracking_) StopCoroutine(tracking_);
  tracking_ = {};
  subs_.Clear();
}

bool NearPlayerTrack::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// Stops an earlier loop first, so a repeated call leaves one loop running with an empty list. On
// other clients' copies no loop starts, and tracking_ stays empty.
void NearPlayerTrack::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (tracking_) StopCoroutine(tracking_);
  tracking_ = {};
  playersInside_.clear();
  if (IsMine()) tracking_ = StartCoroutine(Tracking());
}

engine::Routine NearPlayerTrack::Tracking() {
  for (;;) {
    co_await engine::WaitForSeconds{kCheckEvery};
    CheckPlayers();
  }
}

// One pass over the heroes. Without a game manager the pass is skipped and the list stays as it
// was.
void NearPlayerTrack::CheckPlayers() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if (!director) return;
  director->FillAllPlayers(heroes_);
  const engine::Vector3 here = transform().position();
  for (engine::GameObject* hero : heroes_) {
    if (hero == &gameObject()) continue;
    const auto* view = hero->GetComponent<realtime::NetworkView>();
    if (!view) continue;
    const std::int32_t id = view->ownerActorNr();
    const engine::Vector3 there = hero->transform().position();
    const float dx = there.x - here.x, dy = there.y - here.y, dz = there.z - here.z;
    // A hero exactly at the radius counts as inside. PlayerLeft is called on every pass for each
    // distant hero and ignores those who were not inside.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > radius) {
      PlayerLeft(id);
      continue;
    }
    if (std::find(playersInside_.begin(), playersInside_.end(), id) != playersInside_.end()) continue;
    // Logs the stretch that ends with this arrival before the clock restarts. The first arrival
    // has no earlier company, so it only starts the clock.
    if (!playersInside_.empty()) WriteRecord(playersInside_.front(), nullptr);
    enterTime_ = engine::Time::realtimeSinceStartupAsDouble();
    playersInside_.push_back(id);
  }
}

void NearPlayerTrack::PlayerLeft(std::int32_t id) {
  const auto it = std::find(playersInside_.begin(), playersInside_.end(), id);
  if (it == playersInside_.end()) return;
  if (playersInside_.size() >= 2) {
    // The leaver is still in the list, so the record names the company as it was. The clock then
    // restarts for those who stay; when the last one leaves it is not restarted, as the next
    // arrival sets it.
    WriteRecord(playersInside_[0], &playersInside_[1]);
    enterTime_ = engine::Time::realtimeSinceStartupAsDouble();
  } else {
    WriteRecord(playersInside_.front(), nullptr);
  }
  // Must follow WriteRecord, which reads the ids out of this vector.
  playersInside_.erase(it);
}

// Closes the stretch without waiting for a distance check, which can only see heroes that are
// still listed. The tracking_ test limits this to the owner's client.
void NearPlayerTrack::OnPlayerDisconnect(const realtime::RoomPlayer* const& player) {
  if (!player || !tracking_ || !gameObject().activeInHierarchy()) return;
  PlayerLeft(player->actorNumber);
}

void NearPlayerTrack::WriteRecord(std::int32_t firstGuest, const std::int32_t* secondGuest) const {
  const double elapsed = std::max(0.0, engine::Time::realtimeSinceStartupAsDouble() - enterTime_);
  const long long total = static_cast<long long>(elapsed);
  // Whole seconds are split up, so 3725 gives 01:02:05. Hours wrap at 24: 90000 seconds, or 25
  // hours, shows as 01:00:00.
  const long long hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  NearTrackLogEntry("level_id", std::to_string(core::WorldsData::GetCurrentWorldNumber()));
  NearTrackLogEntry("together_time", engine::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds));
  NearTrackLogEntry("first_guest_id", std::to_string(firstGuest));
  NearTrackLogEntry("second_guest_id", secondGuest ? std::to_string(*secondGuest) : std::string());
}

}  // namespace items
