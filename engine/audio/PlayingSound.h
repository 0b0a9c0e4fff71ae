#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioItem.h"

namespace engine {

// One sound of the audio toolkit on its own object: it waits out its delay, plays, fades, and
// destroys its object when it ends or is stopped. Time runs in real seconds.
class PlayingSound : public Component {
 public:
  void Init(const AudioItem& item, float volume, float delay, float startTime);

  const std::string& itemName() const { return item_.name; }
  const std::string& category() const { return item_.category; }
  float clipLength() const { return item_.clipLength; }
  float fadeInTime() const { return item_.fadeInTime; }
  float fadeOutTime() const { return item_.fadeOutTime; }
  std::uint64_t id() const { return id_; }

  float volume() const { return volume_; }
  void set_volume(float volume);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  // Seconds into the clip.
  float time() const { return time_; }
  // Started and not yet ended (a delayed sound is not playing yet).
  bool isPlaying() const { return started_ && !ended_ && !held_; }
  // The level the mix gets: volume times the item's volume and the fade.
  float level() const { return volume_ * item_.volume * fade_; }

  void Stop();
  void FadeIn(float seconds);
  // Fades to silence and ends; with keepAlive it is held silent so a FadeIn resumes it.
  void FadeOut(float seconds, bool keepAlive = false);
  bool isFadingOut() const { return fadeRate_ < 0; }
  bool hasFadedOut() const { return held_ || ended_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Begin();
  void End();
  void PushVolume();

  AudioItem item_;
  std::uint64_t id_ = 0;
  float volume_ = 1;
  float pitch_ = 1;
  float delay_ = 0;
  float time_ = 0;
  float fade_ = 1;
  float fadeRate_ = 0;  // fade change per second
  float pushedVolume_ = -1;
  Vector3 position_{0, 0, 0};
  bool keepAfterFade_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool held_ = false;
};

}  // namespace engine
