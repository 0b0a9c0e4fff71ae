#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
class PlayingSound;
}  // namespace engine
namespace realtime {
class NetworkView;
}
namespace dungeon {
struct DungeonCreateEventArgs;
struct FightStatusEventArgs;
struct RoomEnterdEventArgs;
}  // namespace dungeon

namespace settings {

// A level's music: ambience, battle, boss intro and boss tracks under the scene's camera. The
// master, where the room fights run, decides the switches and sends them to the whole room, so
// every player hears the same track; each client switches its own copies.
class LevelMusicController : public engine::Component {
 public:
  // The same on every client; the master controls it.
  static constexpr std::int32_t kSceneViewId = 994;
  // The main tracks fade over this when the end room's fight starts, and at a scene change.
  static constexpr float kEndRoomFadeSeconds = 2.0f;
  static constexpr float kSceneChangeFadeSeconds = 1.5f;

  static void BindMethods(engine::MethodTable& t);
  // The scene's controller, or nullptr when it has none.
  static LevelMusicController* Get();

  // Authored with the level scene.
  void SetMusic(std::string bossIntroMusicName, std::string bossMusicName, float switchMusicTime);
  // Where the tracks play; the main camera's controller object unless set.
  void set_audioObjectParent(engine::Transform* parent) { audioObjectParent_ = parent; }

  const std::string& ambianceMusicName() const { return ambianceMusicName_; }
  const std::string& battleMusicName() const { return battleMusicName_; }
  engine::PlayingSound* ambianceMusic() const { return ambianceMusic_.get(); }
  engine::PlayingSound* battleMusic() const { return battleMusic_.get(); }
  engine::PlayingSound* bossMusic() const { return bossMusic_.get(); }

  void Awake() override;
  void OnDestroy() override;

  // When the game ends and when a boss intro begins.
  void StopLevelMusic();
  void StartBossIntroMusic();
  // The intro that plays now stops after time seconds.
  void StopBossIntroMusic(float time);
  void StartBossMusic();
  // The boss track stops and the ambience returns.
  void StopBossMusic();
  // Master: the whole room goes to the battle track.
  void ChangeToBattleMusic();

  void StartAmbienceMusic();
  void StartBattleMusic();
  void FadeOutMainMusics();

  // Remote calls, from the master only.
  void ChangeToBattleMusicRPC();
  void FadeOutMainMusicRPC();
  void StopBossMusicRPC();
  void ChangeMusicToAmbianceRPC();

 private:
  void OnSceneChange(const core::Untyped& payload);
  void OnFightStart(dungeon::FightStatusEventArgs* const& args);
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args);
  void OnRoomEnterd(dungeon::RoomEnterdEventArgs* const& args);
  // Fades `fadeOut` away and brings `fadeIn` up, created from name when absent.
  void SwitchTo(engine::Ref<engine::PlayingSound>& fadeIn, const std::string& name,
                engine::Ref<engine::PlayingSound>& fadeOut);
  void StopTimer();
  void StartTimer();
  engine::Routine SwitchBackAfterFight(float seconds);
  engine::Routine StopAfter(engine::Ref<engine::PlayingSound> sound, float time);
  static void Stop(engine::Ref<engine::PlayingSound>& sound);

  std::string battleMusicName_;
  std::string ambianceMusicName_;
  std::string bossIntroMusicName_;
  std::string bossMusicName_;
  float switchMusicTime_ = 0;
  engine::Ref<engine::PlayingSound> battleMusic_;
  engine::Ref<engine::PlayingSound> ambianceMusic_;
  engine::Ref<engine::PlayingSound> bossMusic_;
  engine::Ref<engine::PlayingSound> bossIntroMusic_;
  engine::Ref<realtime::NetworkView> photonView_;
  engine::Ref<engine::Transform> audioObjectParent_;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace settings
