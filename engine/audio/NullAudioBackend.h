#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and records the calls, for headless runs and tests; long runs keep the latest ones.
class NullAudioBackend final : public AudioBackend {
 public:
  struct Call {
    enum Kind { Start, Volume, Pitch, Move, Stop } kind;
    std::uint64_t id;
    std::string item;
    Vector3 position{0, 0, 0};
    float value = 0;  // volume or pitch
  };

  void Start(std::uint64_t id, const std::string& item, Vector3 position, float volume, float startTime,
             bool loop) override;
  void SetVolume(std::uint64_t id, float volume) override;
  void SetPitch(std::uint64_t id, float pitch) override;
  void Move(std::uint64_t id, Vector3 position) override;
  void Stop(std::uint64_t id) override;

  const std::vector<Call>& calls() const { return calls_; }
  // The names started so far, in order.
  std::vector<std::string> started() const;
  void Clear() { calls_.clear(); }

 private:
  void Record(Call call);

  std::vector<Call> calls_;
};

}  // namespace engine
