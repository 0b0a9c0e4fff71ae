#include "src/settings/LevelMusicController.h"

#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"

namespace settings {

LevelMusicController* LevelMusicController::Get() { return engine::Singleton<LevelMusicController>::Get(); }

void LevelMusicController::SetMusic(std::string bossIntroMusicName, std::string bossMusicName,
                                    engine::Transform* audioObjectParent) {
  bossIntroMusicName_ = std::move(bossIntroMusicName);
  bossMusicName_ = std::move(bossMusicName);
  audioObjectParent_ = audioObjectParent;
}

void LevelMusicController::Stop(engine::Ref<engine::PlayingSound>& sound) {
  if (engine::PlayingSound* playing = sound.get()) playing->Stop();
  sound.reset();
}

void LevelMusicController::StopLevelMusic() { Stop(bossMusic_); }

void LevelMusicController::StartBossIntroMusic() {
  bossIntroMusic_ = engine::AudioManager::Get().Play(bossIntroMusicName_, audioObjectParent_.get());
}

void LevelMusicController::StopBossIntroMusic(float time) { StartCoroutine(StopAfter(bossIntroMusic_, time)); }

engine::Routine LevelMusicController::StopAfter(engine::Ref<engine::PlayingSound> sound, float time) {
  co_await engine::WaitForSeconds{time};
  Stop(sound);
}

void LevelMusicController::StartBossMusic() {
  bossMusic_ = engine::AudioManager::Get().Play(bossMusicName_, audioObjectParent_.get());
}

}  // namespace settings
