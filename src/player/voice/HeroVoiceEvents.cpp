// What the hero's voice hears: the party's room and level events (spoken for on the master) and
// what happens to the hero itself (spoken for on its own client).
#include <algorithm>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/MapEvents.h"
#include "src/items/DynamicItemEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/ChangePlayerModelEvent.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/voice/HeroVoice.h"
#include "src/run/GameManagerEvents.h"

namespace player {
namespace {

constexpr float kStartRoomPhraseDelay = 3;
constexpr float kResurectPhraseDelay = 3;
constexpr float kDialogDelay = 5;

// The voices' draws come from a generator of their own, so they never shift the shared draws
// a level is built from.
struct HeroVoiceDraws {
  // The same randomSeed option gives the same row of voice draws, as long as the draws are made in
  // the same number and order.
  explicit HeroVoiceDraws(engine::Context& context) : rng(context.options().randomSeed ^ 0x70C3u) {}
  engine::Rng rng;
};

engine::Rng& VoiceDraws() { return engine::ClientStatic<HeroVoiceDraws>().rng; }

// The voices of the heroes present, bots among them, in view order.
std::vector<HeroVoice*> HeroVoicesPresent() {
  std::vector<HeroVoice*> voices;
  for (HeroVoice* voice : engine::FindObjectsOfType<HeroVoice>()) {
    // The sort below and TryStartDialog use the view without a check, so a voice without one must
    // not get into the list.
    if (voice->GetComponent<realtime::NetworkView>()) voices.push_back(voice);
  }
  // The order the search returns is not relied on. IsPartySpeaker takes the front of this list and
  // DrawHeroVoice an index into it, so both need a fixed order.
  std::sort(voices.begin(), voices.end(), [](const HeroVoice* a, const HeroVoice* b) {
    return a->GetComponent<realtime::NetworkView>()->viewID() < b->GetComponent<realtime::NetworkView>()->viewID();
  });
  return voices;
}

HeroVoice* DrawHeroVoice(const std::vector<HeroVoice*>& voices) {
  if (voices.empty()) return nullptr;
  // The upper bound has to be exclusive: three voices give an index from 0 to 2. An empty list
  // returns earlier and uses up no draw.
  return voices[static_cast<std::size_t>(VoiceDraws().Range(0, static_cast<int>(voices.size())))];
}

}  // namespace

// Each hero's copy on each client gets these events, so a handler must decide itself whether this
// copy may speak. Release clears the subscriptions.
void HeroVoice::SubscribeEvents() {
  subs_.Add<dungeon::FightEndEvent>(this, &HeroVoice::OnFightEnd);
  subs_.Add<dungeon::StartRoomUnblockEvent>(this, &HeroVoice::OnStartRoomUnblock);
  subs_.Add<core::ChangePlayerModelEvent>(this, &HeroVoice::OnChangeModel);
  subs_.Add<core::PlayerResurectEvent>(this, &HeroVoice::OnResurect);
  subs_.Add<core::PlayerMapTelportEvent>(this, &HeroVoice::OnTeleport);
  subs_.Add<core::TryStealEvent>(this, &HeroVoice::OnTrySteal);
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &HeroVoice::OnPlayerCreate);
  subs_.Add<core::SceneChangeEvent>(this, &HeroVoice::OnSceneChange);
}

// Every hero hears a party event; the first of the party in view order speaks for it, so the
// draws are made once.
bool HeroVoice::IsPartySpeaker() const {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return false;
  const std::vector<HeroVoice*> voices = HeroVoicesPresent();
  // With views 4, 7 and 9 present, only the copy of view 4 on the master returns true. It makes
  // the draws, but the hero drawn to speak can be any of the three.
  return !voices.empty() && voices.front() == this;
}

HeroVoice* HeroVoice::OfLocalPlayer() {
  for (HeroVoice* voice : engine::FindObjectsOfType<HeroVoice>()) {
    if (voice->IsOwnHero()) return voice;
  }
  return nullptr;
}

// Owning the view is not enough, because a bot's view can belong to this client too.
bool HeroVoice::IsOwnHero() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine() && !GetComponent<bots::Bot>();
}

// With interrupt the running phrase is cut, which also opens the gate for StartVoice. Without it,
// a hero still speaking when the wait ends drops the phrase. The name is taken by value because
// the routine outlives its caller.
engine::Routine HeroVoice::VoiceAfter(float seconds, std::string soundName, bool interrupt) {
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
  if (interrupt) StopCurrentVoice();
  StartVoice(soundName);
}

void HeroVoice::OnFightEnd(dungeon::FightStatusEventArgs* const& args) {
  if (!args || !IsPartySpeaker()) return;
  const std::vector<HeroVoice*> voices = HeroVoicesPresent();
  const auto* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  const bool endRoom = rooms && rooms->endRoom() && *rooms->endRoom() == args->room;
  if (!endRoom) {
    HeroVoice* speaker = DrawHeroVoice(voices);
    // The chance is that of the hero drawn: at the default 0.1 a draw of 0.05 speaks and one of
    // 0.4 stays silent.
    if (speaker && VoiceDraws().value() <= speaker->lines_.roomEndVoiceChance) {
      speaker->StartCoroutine(speaker->VoiceAfter(0, speaker->lines_.roomEndSoundName, true));
    }
    return;
  }
  HeroVoice* speaker = DrawHeroVoice(voices);
  if (!speaker) return;
  // Each client tells its own hero how long the boss's death line lasts; the longest is waited.
  float delay = 0;
  // Stored delays of 0, 4 and 6 make the speaker wait 6 seconds. Each is set back to 0 so that it
  // does not lengthen the wait after a later boss.
  for (HeroVoice* voice : voices) {
    delay = std::max(delay, voice->bossPhraseDelay_);
    voice->bossPhraseDelay_ = 0;
  }
  speaker->StartCoroutine(speaker->VoiceAfter(delay, speaker->lines_.bossEndSoundName, true));
}

void HeroVoice::OnStartRoomUnblock(const std::int32_t& level) {
  if (!IsPartySpeaker()) return;
  // The first three levels of a run have a phrase each; the fourth and later none.
  const int phrase = level == 1 ? 1 : level == 2 ? 2 : level == 3 ? 3 : 0;
  HeroVoice* speaker = DrawHeroVoice(HeroVoicesPresent());
  if (!speaker || phrase >= static_cast<int>(speaker->lines_.startLevelSoundsNames.size())) return;
  speaker->StartCoroutine(speaker->VoiceAfter(
      kStartRoomPhraseDelay, speaker->lines_.startLevelSoundsNames[static_cast<std::size_t>(phrase)], false));
}

void HeroVoice::OnChangeModel(const std::string& modelName) {
  if (!IsOwnHero()) return;
  const auto found = std::find_if(lines_.modelsSounds.begin(), lines_.modelsSounds.end(),
                                  [&](const ModelsSound& entry) { return entry.model == modelName; });
  if (found != lines_.modelsSounds.end()) StartVoice(found->soundName);
}

void HeroVoice::OnResurect() {
  // If the hero is already saying something else after the three seconds, StartVoice drops this
  // phrase.
  if (IsOwnHero()) StartCoroutine(VoiceAfter(kResurectPhraseDelay, lines_.resurectSoundName, false));
}

void HeroVoice::OnTeleport() {
  if (IsOwnHero()) StartVoice(lines_.teleportSoundName);
}

void HeroVoice::OnTrySteal(const bool& success) {
  if (IsOwnHero()) StartVoice(success ? lines_.successStealingSoundName : lines_.failureStealingSoundName);
}

void HeroVoice::OnHealthChange(int) {
  const PlayerHealth* health = playerHealth_.get();
  // A bot has no client of its own to speak for it, so the master decides for bots and the owner
  // for a player's hero.
  const bool deciding = GetComponent<bots::Bot>() ? realtime::RealtimeClient::Get().isMasterClient() : IsOwnHero();
  if (!health || !deciding) return;
  // The flag allows one phrase for each fall below the limit. With hpPercent 0.2, health going
  // 0.5, 0.15, 0.1 speaks once, at 0.15; rising to 0.25 arms it again, and the next drop to 0.2
  // speaks.
  if (health->GetCurHealthPercent() > lines_.hpPercent) {
    isLowHpSayed_ = false;
  } else if (!isLowHpSayed_) {
    isLowHpSayed_ = true;
    StartLowHpVoice();
  }
}

void HeroVoice::OnPlayerCreate(core::NetworkPlayerCreateEventArgs* const&) {
  if (IsPartySpeaker()) TryStartDialog();
}

void HeroVoice::TryStartDialog() {
  const std::vector<HeroVoice*> voices = HeroVoicesPresent();
  std::vector<std::string> names;
  for (HeroVoice* voice : voices) {
    // A hero may be present before its own OnPhotonInstantiate has run. Its name and dialogs are
    // needed here, so they are loaded now.
    if (!voice->linesLoaded_) voice->LoadLines();
    // Names are counted once: two players with the same hero make one name, and a dialog needs
    // two.
    if (std::find(names.begin(), names.end(), voice->heroName_) == names.end()) names.push_back(voice->heroName_);
  }
  if (names.size() < 2) {
    engine::Log::Info("[hero dialog] cant start dialog - not enough players");
    return;
  }
  struct Candidate {
    HeroVoice* first;
    std::int32_t dialogNum;
    HeroVoice* second;
  };
  std::vector<Candidate> candidates;
  for (HeroVoice* first : voices) {
    // Only the opening hero needs canStartDialog_, so one that has already opened a dialog can
    // still answer in another.
    if (!first->canStartDialog_ || !first->isReadyToDialog_) continue;
    for (std::size_t i = 0; i < first->lines_.dialogs.size(); ++i) {
      const VoiceDialog& dialog = first->lines_.dialogs[i];
      if (dialog.firstHero != first->heroName_) continue;
      const auto second = std::find_if(voices.begin(), voices.end(), [&](const HeroVoice* voice) {
        return voice != first && voice->isReadyToDialog_ && voice->heroName_ == dialog.secondHero;
      });
      // The index is kept as it stands in the first hero's own list, since StartDialogRPC looks it
      // up there. Each dialog that fits adds an entry, so a hero with more of them is drawn more
      // often.
      if (second != voices.end()) candidates.push_back({first, static_cast<std::int32_t>(i), *second});
    }
  }
  if (candidates.empty()) return;
  const Candidate& drawn = candidates[static_cast<std::size_t>(VoiceDraws().Range(0, static_cast<int>(candidates.size())))];
  const float draw = VoiceDraws().value();
  // With dialogChance 0.3 a draw of 0.45 ends here. canStartDialog_ is still true then, so the
  // next player created brings another try.
  if (draw > drawn.first->lines_.dialogChance) {
    engine::Log::Info("[hero dialog] chance <= dialogChance: " + std::to_string(draw));
    return;
  }
  // Cleared before the wait, or a player created within those five seconds could start a second
  // dialog for the same hero.
  drawn.first->canStartDialog_ = false;
  StartCoroutine(DialogAfter(kDialogDelay, engine::Ref<HeroVoice>(drawn.first), drawn.dialogNum,
                             drawn.second->GetComponent<realtime::NetworkView>()->viewID()));
}

engine::Routine HeroVoice::DialogAfter(float seconds, engine::Ref<HeroVoice> first, std::int32_t dialogNum,
                                       std::int32_t secondHeroViewId) {
  co_await engine::WaitForSeconds{seconds};
  // The first hero can be gone after the wait, so the reference is checked again; the second
  // travels as a view id and is looked up when its answer is due.
  if (HeroVoice* voice = first.get()) voice->StartDialog(dialogNum, secondHeroViewId);
}

void HeroVoice::OnSceneChange() {
  const auto* view = GetComponent<realtime::NetworkView>();
  // Only the owning client announces this, while the line below silences the copy on each client
  // that gets the event.
  if (view && view->isMine()) SetReadyToDialog(false);
  StopCurrentVoice();
}

}  // namespace player
