/*
 * Logs the backend calls in order instead of playing them, with a cap on how many are held.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {
namespace {

constexpr std::size_t kNullAudioKeptCalls = 4096;

}  // namespace

// The start time and loop flag are not recorded.
void NullAudioBackend::Start(std::uint64_t id, const std::string& item, Vector3 position, float volume, float,
                             bool) {
  Record(Call{Call::Start, id, item, position, volume});
}

void NullAudioBackend::Record(Call call) {
  // Trims in batches, so the costly erase at the front is rare: at 8192 calls the oldest 4096 go,
  // and the new one makes 4097.
  if (calls_.size() >= 2 * kNullAudioKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kNullAudioKeptCalls);
  calls_.push_back(std::move(call));
}

void NullAudioBackend::SetVolume(std::uint64_t id, float volume) { Record(Call{Call::Volume, id, {}, {}, volume}); }
void NullAudioBackend::SetPitch(std::uint64_t id, float pitch) { Record(Call{Call::Pitch, id, {}, {}, pitch}); }
void NullAudioBackend::Move(std::uint64_t id, Vector3 position) { Record(Call{Call::Move, id, {}, position, 0}); }
void NullAudioBackend::Stop(std::uint64_t id) { Record(Call{Call::Stop, id, {}, {}, 0}); }

// Built from the kept calls, so starts that were trimmed or cleared are not listed.
std::vector<std::string> NullAudioBackend::started() const {
  std::vector<std::string> names;
  for (const Call& c : calls_) {
    if (c.kind == Call::Start) names.push_back(c.item);
  }
  return names;
}

}  // namespace engine
