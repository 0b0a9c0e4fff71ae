/*
 * Turns experience into hero levels and shares, shows and saves the result. The owning client adds
 * experience in AddExperience, LevelUpCheck compares the total with the level table, and each
 * level gained goes to all clients through LevelUpRPC; UpdateUI sends the bar's fill the same way.
 * The client's own hero also loads its progress at spawn and saves it on a timer, on pause and on
 * level-up, while a bot's hero skips saves, HUD and analytics. SetLevels has to come before the
 * first experience is counted, since an empty table gives level 1 for any total.
 */
#include "src/player/hero/Experience.h"

#include <charconv>
#include <string>
#include <system_error>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/bots/Bot.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/HeroLevels.h"
#include "src/player/hero/PooledOnHero.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"

namespace player {

namespace {
constexpr const char* kMaxLevelKey = "MaxLevelReached";
constexpr float kSaveInterval = 15.0f;
constexpr float kImmunity = 5.0f;
constexpr float kParticleTime = 5.0f;
constexpr float kStatusTextHeight = 6.0f;
constexpr float kStatusTextTime = 2.5f;

// The world number is taken when the client's own hero spawns; until then it is 0 and the record's
// key uses that.
struct ExperienceStatics {
  int worldNumber = 0;
  engine::Ref<Experience> current;
};
ExperienceStatics& Statics() { return engine::ClientStatic<ExperienceStatics>(); }

void SetLevelProperty(int level) {
  if (const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer()) {
    net::PhotonPlayerExtensions::Set<std::int32_t>(*local, net::PlayerProperty::Level, level);
  }
}
}  // namespace

void Experience::BindMethods(engine::MethodTable& t) {
  t.Rpc("LevelUpRPC", &Experience::LevelUpRPC, engine::Sender::Owner());
  t.Rpc("UpdateExpBarRPC", &Experience::UpdateExpBarRPC, engine::Sender::Owner());
  // Any client's party panel asks; only the owner answers, with its own progress.
  t.Rpc("UpdateExpRPC", &Experience::UpdateExpRPC, engine::Sender::Anyone());
}

int Experience::GetMaxLevelReached() {
  // Each world keeps its own record: world 3 uses the key MaxLevelReached3.
  return backend::NetworkPrefs::GetInt(kMaxLevelKey + std::to_string(Statics().worldNumber));
}

void Experience::SetMaxLevelReached(int level) {
  if (!backend::TutorialManager::IsPassed() || run::GameModeController::gameMode() != run::GameModeType::adventure) return;
  // The record only rises; an equal or lower level writes nothing.
  if (GetMaxLevelReached() >= level) return;
  backend::NetworkPrefs::SetInt(kMaxLevelKey + std::to_string(Statics().worldNumber), level);
}

Experience* Experience::GetCurPlayerEcperience() { return Statics().current.get(); }

void Experience::SetCurPlayerEcperience() { Statics().current = this; }

void Experience::SetLevels(const HeroLevels& levels) {
  if (levels.levelsTable.empty()) engine::Log::Error("Experience: the levels table is empty; the hero stays at level 1");
  levelsTable_ = levels.levelsTable;
  maxLvl_ = levels.maxLvl;
}

void Experience::Awake() {
  playerHealth_ = GetComponent<PlayerHealth>();
  playerPerks_ = GetComponent<PlayerPerks>();
  playerParams_ = GetComponent<PlayerParams>();
  bot_ = GetComponent<bots::Bot>();
}

void Experience::OnDestroy() {
  subs_.Clear();
  // Another hero may have registered since, and its entry must stay.
  if (Statics().current.get() == this) Statics().current.reset();
}

bool Experience::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// A bot's hero can be owned by this client too, yet must not touch the player's saves or HUD.
bool Experience::IsOwnPlayerHero() const { return IsMine() && !bot_; }

void Experience::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Read again at each spawn, as a Bot added after Awake would be missed otherwise.
  bot_ = GetComponent<bots::Bot>();
  curLvl_ = 1;
  curExp_ = 0;
  // Without this a reused hero would subscribe once more with each spawn.
  subs_.Clear();
  if (!bot_) subs_.Add<perks::OnLevelUpPerkSelectedEvent>(this, &Experience::OnLevelUpPerkSelected);
  if (IsOwnPlayerHero()) {
    Statics().worldNumber = core::WorldsData::GetCurrentWorldNumber();
    curExp_ = static_cast<float>(run::LevelProgressSave::LoadHeroExperience());
    curLvl_ = run::LevelProgressSave::LoadHeroLevel();
    // Marks the loaded total as saved, so the timer doesn't write it straight back.
    lastSavedExp_ = curExp_;
    run::LevelProgressSave::SaveHeroLevel(curLvl_);
    SetLevelProperty(curLvl_);
    SetMaxLevelReached(curLvl_);
    UpdateUI();
  }
  if (run::GameModeController::gameMode() == run::GameModeType::expedition && !levelsTable_.empty()) {
    // The first table entry is where level 2 begins, so level and experience agree.
    curLvl_ = 2;
    curExp_ = static_cast<float>(levelsTable_.front());
  }
}

void Experience::Update() {
  if (!IsOwnPlayerHero()) return;
  // SaveExp restarts the timer only when it writes, so after a quiet spell the next gain is saved
  // on the next frame.
  if (timeToSave_ <= 0) SaveExp();
  timeToSave_ -= engine::Time::deltaTime();
}

void Experience::OnApplicationPause(bool paused) {
  if (paused && IsOwnPlayerHero()) SaveExp();
}

void Experience::OnLevelUpPerkSelected(const bool& isLevelUp) {
  // Other players' heroes subscribe as well, so ownership is tested here.
  if (!isLevelUp || !IsOwnPlayerHero() || !gameObject().activeInHierarchy()) return;
  if (levelUpHealEffect_) levelUpHealEffect_->Apply(gameObject(), nullptr, nullptr, {});
}

void Experience::StartLevelUpParticle() { SpawnPooledOnHero(transform(), "LevelUpParticle", transform().position(), kParticleTime); }

void Experience::ShowStatusBarText() {
  SpawnPooledOnHero(transform(), "LevelUpStatusText", transform().position() + engine::Vector3(0, kStatusTextHeight, 0),
                    kStatusTextTime);
}

// Gives the total experience at which a level ends. With a table of 100, 250 and 450, level 2
// gives 250 and level 5 the last entry, 450; an empty table or a level below 1 gives 0.
int Experience::Entry(int level) const {
  if (levelsTable_.empty() || level < 1) return 0;
  const std::size_t i = static_cast<std::size_t>(level - 1);
  return i < levelsTable_.size() ? levelsTable_[i] : levelsTable_.back();
}

int Experience::GetCurrentLevel() const {
  for (std::size_t i = 0; i < levelsTable_.size(); ++i) {
    // The entries must rise. With 100, 250 and 450, a total of 99 is level 1, 100 is already level
    // 2, and 450 or more stays at level 3.
    if (static_cast<float>(levelsTable_[i]) > curExp_) return static_cast<int>(i) + 1;
  }
  return levelsTable_.empty() ? 1 : static_cast<int>(levelsTable_.size());
}

// The share of the level already filled: between 100 and 250, a total of 175 gives 75 / 150 = 0.5.
// A level without width counts as full, which also avoids dividing by zero.
float Experience::Progress(int level) const {
  const float low = level > 1 ? static_cast<float>(Entry(level - 1)) : 0.0f;
  const float span = static_cast<float>(Entry(level)) - low;
  return span > 0 ? (curExp_ - low) / span : 1.0f;
}

int Experience::GetLowBorderOfCurLvl() const {
  const int level = GetCurrentLevel();
  return level > 1 ? Entry(level - 1) : 0;
}

int Experience::GetHighBorderOfCurLvl() const { return Entry(GetCurrentLevel()); }

void Experience::SetAdditionalExp(float value) {
  if (canGetExp_) additionalExp_ = value;
}

void Experience::AddExperience(std::int32_t exp) {
  if ((playerHealth_ && playerHealth_->isDead()) || !IsMine() || !canGetExp_ || curLvl_ >= maxLvl_ ||
      run::GameManager::Get().IsEndGame()) {
    return;
  }
  float bonus = 0;
  if (const PlayerPerks* perks = playerPerks_.get()) {
    for (PerkType perk : {PerkType::fast_study, PerkType::well_xp, PerkType::add_exp}) {
      if (!perks->HavePerk(perk)) continue;
      // Each perk works on the base amount, not on the earlier bonuses: 100 with perks of 0.1 and
      // 0.2 gives 10 + 20, so 130 in all.
      const float part = perks->GetPerkValue(perk) * static_cast<float>(exp);
      additionalExp_ += part;
      bonus += part;
    }
  }
  curExp_ += static_cast<float>(exp) + bonus;
  LevelUpCheck();
  UpdateUI();
}

void Experience::SetCurrentExperience(std::int32_t exp) {
  if (!IsOwnPlayerHero() || !canGetExp_) return;
  // Replaces the total instead of adding to it; a lower total leaves the level as it was, because
  // LevelUpCheck never lowers it.
  curExp_ = static_cast<float>(exp);
  LevelUpCheck();
  UpdateUI();
}

void Experience::LevelUpCheck() {
  if (!IsMine()) return;
  const int old = curLvl_;
  curLvl_ = GetCurrentLevel();
  if (old >= curLvl_) {
    curLvl_ = old;
    return;
  }
  auto* view = GetComponent<realtime::NetworkView>();
  // One gain can cross several levels: going from 2 to 4, levels 3 and 4 are each handled and sent
  // in turn.
  for (int level = old + 1; level <= curLvl_; ++level) {
    const PlayerPerks* perks = playerPerks_.get();
    if (perks && perks->HavePerk(PerkType::heal_on_lvlUp) && playerHealth_ && playerParams_) {
      playerHealth_->Heal(static_cast<int>(playerParams_->maxHp.GetValue() * perks->GetPerkValue(PerkType::heal_on_lvlUp)));
    }
    if (!bot_) {
      backend::GameAnalytics::CustomEvent("LevelUp");
      SetLevelProperty(level);
      run::LevelProgressSave::SaveHeroLevel(curLvl_);
      core::PlayerLevelUpEventArgs args(level);
      core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
    }
    if (view) view->RPC<&Experience::LevelUpRPC>(realtime::RpcTarget::All, level);
    // The first pass writes; later ones return early while curExp_ equals lastSavedExp_.
    SaveExp();
  }
}

void Experience::SetLevel(std::int32_t level) {
  if (level < 2) return;
  const int old = curLvl_;
  // The total becomes the start of the given level; with entries 100 and 250, level 3 starts at
  // 250.
  curExp_ = static_cast<float>(Entry(level - 1));
  curLvl_ = level;
  auto* view = GetComponent<realtime::NetworkView>();
  for (int l = old + 1; l <= level; ++l) {
    if (view) view->RPC<&Experience::LevelUpRPC>(realtime::RpcTarget::All, l);
    if (!bot_) {
      core::PlayerLevelUpEventArgs args(l);
      core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
    }
  }
  UpdateUI();
  if (IsOwnPlayerHero()) {
    timeToSave_ = kSaveInterval;
    SaveExp();
  }
}

// Sets the level without the RPC, level-up event or save of SetLevel; only this client's bar shows
// it.
void Experience::SetLevelForBot(std::int32_t level) {
  curLvl_ = level;
  if (level > 1) curExp_ = static_cast<float>(Entry(level - 1));
  ShowLevelOnBar(level);
}

void Experience::ShowLevelOnBar(int level) {
  if (PlayerHealth* health = playerHealth_.get()) {
    if (hud::PlayerHealthBar* bar = health->GetHPBar()) bar->SetLevel(level);
  }
}

void Experience::UpdateUI() {
  if (!IsOwnPlayerHero()) return;
  const int level = GetCurrentLevel();
  const float fraction = Progress(level);
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&Experience::UpdateExpBarRPC>(realtime::RpcTarget::All, fraction);
  ShowLevelOnBar(level);
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    hud->SetExperience(fraction);
    hud->SetLevel(level);
  }
}

void Experience::SaveExp() {
  if (bot_ || curExp_ == lastSavedExp_) return;
  const float fraction = Progress(GetCurrentLevel());
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, fraction);
  timeToSave_ = kSaveInterval;
  // to_chars uses a point as the decimal sign in any locale and writes no terminator, so the
  // string is built from the two ends.
  run::LevelProgressSave::SaveHeroExperience(static_cast<int>(curExp_), ec == std::errc() ? std::string(text, end) : "0");
  lastSavedExp_ = curExp_;
}

void Experience::SaveLevel() {
  if (!bot_) run::LevelProgressSave::SaveHeroLevel(curLvl_);
}

void Experience::AskForExp() {
  // The answer returns as UpdateExpBarRPC, sent to all clients and not just the one asking.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&Experience::UpdateExpRPC>(realtime::RpcTarget::All);
}

engine::Routine Experience::ImmuneToExperience() {
  co_await engine::WaitForSeconds{kImmunity};
  canGetExp_ = true;
}

void Experience::LevelUpRPC(std::int32_t level) {
  if (IsOwnPlayerHero()) {
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("LevelUp", &transform());
    SetMaxLevelReached(level);
  } else {
    // The client's own hero gets its bar level from UpdateUI instead.
    ShowLevelOnBar(level);
  }
  // Every client sees the hero level up.
  StartLevelUpParticle();
  ShowStatusBarText();
  levelUp.Emit(level);
}

void Experience::UpdateExpBarRPC(float fraction) { onFillBarChange.Emit(fraction); }

void Experience::UpdateExpRPC() {
  if (IsMine()) UpdateUI();
}

}  // namespace player
