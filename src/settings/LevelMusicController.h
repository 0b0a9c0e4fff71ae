#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class PlayingSound;
}

namespace settings {

// The level's boss music, played under audioObjectParent through the audio toolkit.
class LevelMusicController : public engine::Component {
 public:
  // The scene's controller, or nullptr when it has none.
  static LevelMusicController* Get();

  void SetMusic(std::string bossIntroMusicName, std::string bossMusicName, engine::Transform* audioObjectParent);

  // When the game ends and when a boss intro begins.
  void StopLevelMusic();
  void StartBossIntroMusic();
  // After time seconds.
  void StopBossIntroMusic(float time);
  void StartBossMusic();

 private:
  engine::Routine StopAfter(engine::Ref<engine::PlayingSound> sound, float time);
  static void Stop(engine::Ref<engine::PlayingSound>& sound);

  std::string bossIntroMusicName_;
  std::string bossMusicName_;
  engine::Ref<engine::Transform> audioObjectParent_;
  engine::Ref<engine::PlayingSound> bossIntroMusic_;
  engine::Ref<engine::PlayingSound> bossMusic_;
};

}  // namespace settings
