/*
 * Keeps the sound catalogue and volume settings, and starts each sound as a PlayingSound on an
 * object of its own. The play methods all end in Start, which creates the object, tracks the sound
 * and calls Init; after that the sound talks to the backend itself. Volume changes are only stored
 * here, and sounds pick them up by calling Mix as they update.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlayingSound.h"

namespace engine {

AudioManager::AudioManager() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioManager::~AudioManager() = default;

AudioManager& AudioManager::Get() { return ClientStatic<AudioManager>(); }

// No current client counts as no manager.
bool AudioManager::Exists() {
  Context* context = TryCurrent();
  return context && context->FindStatic<AudioManager>() != nullptr;
}

void AudioManager::AddItem(AudioItem item) {
  // The name is copied first because the item, and its name with it, is moved into the map. An
  // item with a known name replaces the old one, while sounds already made from that keep their
  // own copy.
  std::string name = item.name;
  items_[name] = std::move(item);
}

const AudioItem* AudioManager::FindItem(const std::string& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : &it->second;
}

float AudioManager::ItemLength(const std::string& name) const {
  const AudioItem* item = FindItem(name);
  return item ? item->clipLength : 0.0f;
}

Ref<PlayingSound> AudioManager::Play(const std::string& name, Transform* parent, float volume, float delay,
                                     float startTime) {
  return Start(name, parent, Vector3(0), volume, delay, startTime);
}

Ref<PlayingSound> AudioManager::PlayAt(const std::string& name, Vector3 point, float volume, float delay,
                                       float startTime) {
  return Start(name, nullptr, point, volume, delay, startTime);
}

Ref<PlayingSound> AudioManager::PlayAtFor(const std::string& name, Vector3 point, const Transform* listener) {
  // A listener at exactly kHearingDistance still hears the sound. The distance is checked only
  // here, so walking away later does not stop it.
  if (!listener || glm::distance(listener->position(), point) > kHearingDistance) return {};
  return PlayAt(name, point);
}

Ref<PlayingSound> AudioManager::PlayScheduled(const std::string& name, Vector3 point, double dspTime, float volume) {
  // The wait is in real seconds, which is also how PlayingSound counts its delay. With the clock
  // at 10, a dspTime of 12.5 waits 2.5 seconds, and one of 9 gives 0 and starts at once.
  const double wait = dspTime - this->dspTime();
  return PlayAt(name, point, volume, wait > 0 ? static_cast<float>(wait) : 0.0f);
}

double AudioManager::dspTime() const { return Time::realtimeSinceStartupAsDouble(); }

float AudioManager::CategoryVolume(const std::string& category) const {
  auto it = categoryVolumes_.find(category);
  return it == categoryVolumes_.end() ? 1.0f : it->second;
}

void AudioManager::SetCategoryVolume(const std::string& category, float volume) {
  categoryVolumes_[category] = std::clamp(volume, 0.0f, 1.0f);
}

void AudioManager::SetCategoryMuted(const std::string& category, bool muted) {
  if (muted) {
    mutedCategories_.insert(category);
  } else {
    mutedCategories_.erase(category);
  }
}

bool AudioManager::IsCategoryMuted(const std::string& category) const { return mutedCategories_.contains(category); }

void AudioManager::StopCategory(const std::string& category, float fadeSeconds) {
  std::erase_if(playing_, [](const Ref<PlayingSound>& r) { return !r; });
  // Walks a copy, since a fade of 0 seconds ends the sound and destroys its object inside the
  // loop.
  const std::vector<Ref<PlayingSound>> sounds = playing_;
  for (const auto& r : sounds) {
    if (PlayingSound* s = r.get(); s && s->category() == category) s->FadeOut(fadeSeconds);
  }
}

void AudioManager::set_globalVolume(float volume) { globalVolume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioManager::set_listenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.0f, 1.0f); }

// A mute overrides the volumes but leaves them stored. Otherwise the factors multiply: level 0.5,
// category 0.5, global 1 and listener 0.8 give 0.2.
float AudioManager::Mix(const std::string& category, float level) const {
  if (muted_ || IsCategoryMuted(category)) return 0;
  return level * CategoryVolume(category) * globalVolume_ * listenerVolume_;
}

// Keeps backend_ from being null, as backend() dereferences it: passing null brings back the
// recording backend.
void AudioManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioManager::Track(PlayingSound& sound) {
  std::erase_if(playing_, [](const Ref<PlayingSound>& r) { return !r; });
  playing_.emplace_back(sound);
}

Ref<PlayingSound> AudioManager::Start(const std::string& name, Transform* parent, Vector3 point, float volume,
                                      float delay, float startTime) {
  const AudioItem* item = FindItem(name);
  if (!item) {
    // Once a name: a missing item asked for every frame would flood the log.
    if (reportedMissing_.insert(name).second) Log::Warning("Audio: no sound item \"" + name + "\"");
    return {};
  }
  GameObject& go = GameObject::Create(name, parent);
  if (parent) go.transform().set_localPosition(Vector3(0));
  else go.transform().set_position(point);
  auto& sound = go.AddComponent<PlayingSound>();
  Track(sound);
  // Init comes after the object is placed, because without a delay it begins the sound at once and
  // reports the object's position to the backend.
  sound.Init(*item, volume, delay, startTime);
  return Ref<PlayingSound>(sound);
}

}  // namespace engine
