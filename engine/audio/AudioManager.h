#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/audio/AudioItem.h"

namespace engine {

class AudioBackend;
class PlayingSound;
class Transform;

// The client's audio toolkit: a catalogue of named items, played as PlayingSound objects that
// the returned handle can fade or stop. A name it does not know plays nothing (logged once) and
// gives an empty handle. Volumes are 0..1.
class AudioManager {
 public:
  // Positional sounds for a listener are heard up to this far from it.
  static constexpr float kHearingDistance = 60;

  AudioManager();
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;
  static AudioManager& Get();
  // Whether the current client has made its manager.
  static bool Exists();

  void AddItem(AudioItem item);
  const AudioItem* FindItem(const std::string& name) const;
  // The length of the item's primary clip; 0 for an unknown name.
  float ItemLength(const std::string& name) const;

  // Attached under parent so it follows it (at the origin with no parent).
  Ref<PlayingSound> Play(const std::string& name, Transform* parent = nullptr, float volume = 1, float delay = 0,
                         float startTime = 0);
  Ref<PlayingSound> PlayAt(const std::string& name, Vector3 point, float volume = 1, float delay = 0,
                           float startTime = 0);
  // Plays at point only when listener exists and stands within kHearingDistance of it.
  Ref<PlayingSound> PlayAtFor(const std::string& name, Vector3 point, const Transform* listener);
  // Starts when the audio clock reaches dspTime (at once when it is past).
  Ref<PlayingSound> PlayScheduled(const std::string& name, Vector3 point, double dspTime, float volume = 1);
  // Seconds of real time since the client started; it runs on while the game is paused.
  double dspTime() const;

  float CategoryVolume(const std::string& category) const;
  void SetCategoryVolume(const std::string& category, float volume);
  // A muted category plays silent whatever its volume; the volume is kept for the unmute.
  void SetCategoryMuted(const std::string& category, bool muted);
  bool IsCategoryMuted(const std::string& category) const;
  // Fades out and ends every playing sound of the category.
  void StopCategory(const std::string& category, float fadeSeconds);

  float globalVolume() const { return globalVolume_; }
  void set_globalVolume(float volume);
  bool isMuted() const { return muted_; }
  void Mute() { muted_ = true; }
  void Unmute() { muted_ = false; }
  float listenerVolume() const { return listenerVolume_; }
  void set_listenerVolume(float volume);
  // A paused listener holds every sound where it is.
  bool listenerPaused() const { return listenerPaused_; }
  void set_listenerPaused(bool paused) { listenerPaused_ = paused; }

  // What volume a sound of the category with its own level plays at now.
  float Mix(const std::string& category, float level) const;

  AudioBackend& backend() { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  std::uint64_t NextSoundId() { return nextId_++; }
  void Track(PlayingSound& sound);

 private:
  Ref<PlayingSound> Start(const std::string& name, Transform* parent, Vector3 point, float volume, float delay,
                          float startTime);

  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, AudioItem> items_;
  std::map<std::string, float> categoryVolumes_;
  std::set<std::string, std::less<>> mutedCategories_;
  std::set<std::string, std::less<>> reportedMissing_;
  std::vector<Ref<PlayingSound>> playing_;
  float globalVolume_ = 1;
  float listenerVolume_ = 1;
  bool muted_ = false;
  bool listenerPaused_ = false;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
