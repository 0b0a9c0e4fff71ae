#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/voice/HeroVoiceLines.h"

namespace engine {
class MethodTable;
class PlayingSound;
class Transform;
}  // namespace engine
namespace dungeon {
struct FightStatusEventArgs;
}
namespace core {
struct NetworkPlayerCreateEventArgs;
}
namespace skills {
class SkillDescription;
}

namespace player {

class PlayerHealth;

// The hero's spoken phrases, heard on every client at its voice point. A hero says one shared
// phrase at a time: a phrase is sent only while the sender's own copy holds no playing voice.
// The hero's own client speaks for what happens to it (skills, low health, resurrection); the
// master speaks for the party (room and boss ends, level starts, dialogs), drawing its chances and
// the speaking hero once for everyone.
class HeroVoice final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  // The voice of this client's own hero (not a bot's); none before it is made.
  static HeroVoice* OfLocalPlayer();

  // Lines set with the template win over the hero's entry in the voice data.
  void Set(HeroVoiceLines lines);
  void set_voicePoint(engine::Transform* point);
  const HeroVoiceLines& lines() const { return lines_; }
  // The hero this voice belongs to, as it was created.
  const std::string& heroName() const { return heroName_; }
  engine::PlayingSound* currentVoice() const { return currentVoice_.get(); }
  bool isReadyToDialog() const { return isReadyToDialog_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();
  void OnDestroy() override;

  // Heard on this client only.
  void SayPhrase(const std::string& soundName);
  // Sent to all when this client's copy is silent.
  void StartVoice(const std::string& soundName);
  // shared: heard by all through StartVoice, else on this client only.
  void PlaySkillSound(const skills::SkillDescription* description, bool shared);
  void StartUltVoice();
  void StartSelectHeroVoice();
  void StartLowHpVoice();
  // Boss voices lengthen the wait before the boss-end phrase.
  void SetBossPhraseDelay(float delay) { bossPhraseDelay_ = delay + 1; }
  void SetReadyToDialog(bool isReady);
  // Master: this hero says the dialog's first phrase, the second hero answers.
  void StartDialog(std::int32_t dialogNum, std::int32_t secondHeroViewId);
  void EndDialog(const std::string& secondPhrase);

  // Remote calls.
  void SayPhraseRPC(const std::string& soundName);
  void ReadyToDialogRPC(bool isReady);
  void StartDialogRPC(std::int32_t dialogNum, std::int32_t secondHeroViewId);
  void EndDialogRPC(const std::string& secondPhrase);

 private:
  void LoadLines();
  void StopCurrentVoice();
  engine::Routine CheckAndClearCurVoice();
  engine::Routine SecondPhraseAfter(float seconds, std::int32_t secondHeroViewId, std::string secondPhrase);
  engine::Routine VoiceAfter(float seconds, std::string soundName, bool interrupt);
  engine::Routine DialogAfter(float seconds, engine::Ref<HeroVoice> first, std::int32_t dialogNum,
                              std::int32_t secondHeroViewId);
  void SubscribeEvents();
  // Party-wide phrases: said by one hero drawn on the master.
  bool IsPartySpeaker() const;
  void TryStartDialog();
  // Events of this hero's own client.
  bool IsOwnHero() const;
  void OnHealthChange(int health);
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void OnStartRoomUnblock(const std::int32_t& level);
  void OnChangeModel(const std::string& modelName);
  void OnResurect();
  void OnTeleport();
  void OnTrySteal(const bool& success);
  void OnPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  void OnSceneChange();
  void Release();

  HeroVoiceLines lines_;
  std::string heroName_;
  bool authored_ = false;
  bool linesLoaded_ = false;
  engine::Ref<engine::Transform> voicePoint_;
  engine::Ref<engine::PlayingSound> currentVoice_;
  engine::Coroutine checkingAudioRoutine_;
  engine::Ref<PlayerHealth> playerHealth_;
  std::uint64_t healthHandler_ = 0;
  core::Subscriptions subs_;
  float bossPhraseDelay_ = 0;
  float lastTimeUltPhrase_ = 0;
  bool isReadyToDialog_ = true;
  bool isLowHpSayed_ = false;
  bool canStartDialog_ = true;
};

}  // namespace player
