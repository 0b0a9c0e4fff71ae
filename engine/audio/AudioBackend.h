#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace engine {

// Where playing sounds go: the window target plays them, headless runs record them.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Start(std::uint64_t id, const std::string& item, Vector3 position, float volume,
                     float startTime, bool loop) = 0;
  virtual void SetVolume(std::uint64_t id, float volume) = 0;
  virtual void SetPitch(std::uint64_t id, float pitch) = 0;
  virtual void Move(std::uint64_t id, Vector3 position) = 0;
  virtual void Stop(std::uint64_t id) = 0;
};

}  // namespace engine
