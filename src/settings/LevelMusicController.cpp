/*
 * Turns dungeon events into music switches on each client. Fight and room events reach the
 * handlers at the bottom, where the master alone goes on and sends a remote call; the RPC methods
 * then run the local switch on each client's own handles. SwitchTo does the crossfade between
 * ambience and battle, while the boss tracks are started and stopped directly. The track names
 * must be in place first: SetMusic gives the boss ones, and OnDungeonCreate the other two. After
 * an ordinary fight a timer delays the return to ambience, so fights in quick succession share one
 * battle track.
 */
#include "src/settings/LevelMusicController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelDefinition.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/CameraController.h"
#include "src/run/GameManagerEvents.h"

namespace settings {

namespace {
// Compares ids, not cells. Without a rooms controller or an end room the answer is false, and the
// fight is then handled as an ordinary one.
bool IsLevelEndRoom(const engine::grid::Cell& room) {
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  return rooms && rooms->endRoom() && rooms->endRoom()->id == room.id;
}

// Guards the handlers that send to the whole room: if each client passed it, one fight would send
// the same switch once per player.
bool MusicDecidedHere() { return realtime::RealtimeClient::Get().isMasterClient(); }
}  // namespace

void LevelMusicController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ChangeToBattleMusicRPC", &LevelMusicController::ChangeToBattleMusicRPC, engine::Sender::Master());
  t.Rpc("FadeOutMainMusicRPC", &LevelMusicController::FadeOutMainMusicRPC, engine::Sender::Master());
  t.Rpc("StopBossMusicRPC", &LevelMusicController::StopBossMusicRPC, engine::Sender::Master());
  t.Rpc("ChangeMusicToAmbianceRPC", &LevelMusicController::ChangeMusicToAmbianceRPC, engine::Sender::Master());
}

LevelMusicController* LevelMusicController::Get() { return engine::Singleton<LevelMusicController>::Get(); }

// Ambience and battle names are not set here; they come from the level definition in
// OnDungeonCreate. switchMusicTime is the wait in seconds between a fight's end and the ambience.
void LevelMusicController::SetMusic(std::string bossIntroMusicName, std::string bossMusicName, float switchMusicTime) {
  bossIntroMusicName_ = std::move(bossIntroMusicName);
  bossMusicName_ = std::move(bossMusicName);
  switchMusicTime_ = switchMusicTime;
}

void LevelMusicController::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  // The fixed id lets a remote call sent from the master's controller find the matching controller
  // on the other clients.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  photonView_ = view;
  // A parent set before Awake is kept; the camera is only the fallback.
  if (!audioObjectParent_) {
    if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) {
      audioObjectParent_ = &camera->transform();
    }
  }
  subs_.Add<core::SceneChangeEvent>(this, &LevelMusicController::OnSceneChange);
  subs_.Add<dungeon::FightStartEvent>(this, &LevelMusicController::OnFightStart);
  subs_.Add<dungeon::FightEndEvent>(this, &LevelMusicController::OnFightEnd);
  subs_.Add<dungeon::DungeonCreateEvent>(this, &LevelMusicController::OnDungeonCreate);
  subs_.Add<dungeon::RoomEnterdEvent>(this, &LevelMusicController::OnRoomEnterd);
  // Coming back to a chest room takes the same path as entering it, so the ambience returns then
  // too.
  subs_.Add<dungeon::ChestRoomReenteredEvent>(this, &LevelMusicController::OnRoomEnterd);
}

void LevelMusicController::OnDestroy() { subs_.Clear(); }

// Resetting the handle matters as much as stopping: SwitchTo takes an empty handle as the sign to
// play the track anew.
void LevelMusicController::Stop(engine::Ref<engine::PlayingSound>& sound) {
  if (engine::PlayingSound* playing = sound.get()) playing->Stop();
  sound.reset();
}

// The intro track is not among these; StopBossIntroMusic ends it.
void LevelMusicController::StopLevelMusic() {
  Stop(battleMusic_);
  Stop(ambianceMusic_);
  Stop(bossMusic_);
}

void LevelMusicController::StartBossIntroMusic() {
  bossIntroMusic_ = engine::AudioManager::Get().Play(bossIntroMusicName_, audioObjectParent_.get());
}

void LevelMusicController::StopBossIntroMusic(float time) { StartCoroutine(StopAfter(bossIntroMusic_, time)); }

// The handle is taken by value, so the coroutine keeps the track that was playing at the call. An
// intro started during the wait replaces bossIntroMusic_ but is not the one stopped here.
engine::Routine LevelMusicController::StopAfter(engine::Ref<engine::PlayingSound> sound, float time) {
  co_await engine::WaitForSeconds{time};
  Stop(sound);
}

void LevelMusicController::StartBossMusic() {
  bossMusic_ = engine::AudioManager::Get().Play(bossMusicName_, audioObjectParent_.get());
}

void LevelMusicController::StopBossMusic() {
  Stop(bossMusic_);
  StartAmbienceMusic();
}

void LevelMusicController::ChangeToBattleMusic() {
  if (photonView_) photonView_->RPC<&LevelMusicController::ChangeToBattleMusicRPC>(realtime::RpcTarget::All);
}

// Keeps both handles across switches. In a first fight the battle handle is empty, so the track is
// played by name; when the fight is over the ambience handle still exists, faded out, and is faded
// in again instead of created twice.
void LevelMusicController::SwitchTo(engine::Ref<engine::PlayingSound>& fadeIn, const std::string& name,
                                    engine::Ref<engine::PlayingSound>& fadeOut) {
  if (engine::PlayingSound* out = fadeOut.get()) out->FadeOut(out->fadeOutTime(), true);
  engine::PlayingSound* in = fadeIn.get();
  if (!in) {
    // An unknown name gives no handle; the next switch tries again.
    fadeIn = engine::AudioManager::Get().Play(name, audioObjectParent_.get());
    return;
  }
  // A track that is already up is left alone, so repeating a switch does not restart it.
  if (in->isFadingOut() || in->hasFadedOut()) in->FadeIn(in->fadeInTime());
}

void LevelMusicController::StartAmbienceMusic() { SwitchTo(ambianceMusic_, ambianceMusicName_, battleMusic_); }

void LevelMusicController::StartBattleMusic() { SwitchTo(battleMusic_, battleMusicName_, ambianceMusic_); }

void LevelMusicController::FadeOutMainMusics() {
  if (engine::PlayingSound* ambiance = ambianceMusic_.get()) ambiance->FadeOut(kEndRoomFadeSeconds, true);
  if (engine::PlayingSound* battle = battleMusic_.get()) battle->FadeOut(kEndRoomFadeSeconds, true);
}

void LevelMusicController::ChangeToBattleMusicRPC() { StartBattleMusic(); }
void LevelMusicController::FadeOutMainMusicRPC() { FadeOutMainMusics(); }
void LevelMusicController::StopBossMusicRPC() { StopBossMusic(); }

void LevelMusicController::ChangeMusicToAmbianceRPC() {
  // The handle is only dropped, not stopped: on the master this call can come from the timer's own
  // coroutine, whose wait is over by then.
  timer_ = {};
  StartAmbienceMusic();
}

void LevelMusicController::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

// Restarting cancels the earlier wait, so at most one return to ambience is pending. With a switch
// time of 5, a fight ending at second 10 plans the ambience for 15; a new fight at 12 cancels
// that, and its end at 20 plans it for 25.
void LevelMusicController::StartTimer() {
  StopTimer();
  timer_ = StartCoroutine(SwitchBackAfterFight(switchMusicTime_));
}

engine::Routine LevelMusicController::SwitchBackAfterFight(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (photonView_) photonView_->RPC<&LevelMusicController::ChangeMusicToAmbianceRPC>(realtime::RpcTarget::All);
}

void LevelMusicController::OnSceneChange(const core::Untyped&) {
  if (engine::PlayingSound* ambiance = ambianceMusic_.get()) ambiance->FadeOut(kSceneChangeFadeSeconds, true);
}

void LevelMusicController::OnFightStart(dungeon::FightStatusEventArgs* const& args) {
  if (!args || !MusicDecidedHere() || !photonView_) return;
  // In the end room the main tracks fade and no battle track follows, which leaves the place to
  // the boss music that StartBossMusic plays.
  if (IsLevelEndRoom(args->room)) {
    photonView_->RPC<&LevelMusicController::FadeOutMainMusicRPC>(realtime::RpcTarget::All);
    return;
  }
  ChangeToBattleMusic();
  // Without this, the wait from the previous fight could run out and bring the ambience back in
  // the middle of this one.
  StopTimer();
}

void LevelMusicController::OnFightEnd(dungeon::FightStatusEventArgs* const& args) {
  if (!args || !MusicDecidedHere() || !photonView_) return;
  if (IsLevelEndRoom(args->room)) {
    // The end room skips the timer: the boss track stops and the ambience returns at once.
    photonView_->RPC<&LevelMusicController::StopBossMusicRPC>(realtime::RpcTarget::All);
    return;
  }
  StartTimer();
}

// There is no master check, as each client that gets the event reads the names and starts its own
// ambience without a remote call. With no level definition the earlier names stay.
void LevelMusicController::OnDungeonCreate(dungeon::DungeonCreateEventArgs* const&) {
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  if (const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr) {
    ambianceMusicName_ = level->ambianceMusicName;
    battleMusicName_ = level->fightMusicName;
  }
  StartAmbienceMusic();
}

void LevelMusicController::OnRoomEnterd(dungeon::RoomEnterdEventArgs* const& args) {
  if (!args || !MusicDecidedHere() || !photonView_) return;
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  const dungeon::RoomPlacer* room = rooms ? rooms->GetRoom(args->room.id) : nullptr;
  // Other room types leave the music as it is, so a pending timer there runs to its end.
  if (!room || room->CurRoomType() != dungeon::RoomPlacer::RoomType::chest) return;
  // The ambience is sent right below, so the pending switch would only repeat it.
  StopTimer();
  photonView_->RPC<&LevelMusicController::ChangeMusicToAmbianceRPC>(realtime::RpcTarget::All);
}

}  // namespace settings
