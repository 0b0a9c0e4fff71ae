#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace bots {
class Bot;
}
namespace effects {
class GameEffect;
}

namespace player {

class PlayerHealth;
class PlayerParams;
class PlayerPerks;
struct HeroLevels;

// A hero's run experience and level. Only the client that owns the hero (the master for a bot)
// changes them; the others learn levels by "LevelUpRPC" and the experience bar by
// "UpdateExpBarRPC". Levels only rise; the own player's hero keeps its level in the in-run save.
class Experience final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  // The store's best level of the current world; raised only after the tutorial, in adventure mode.
  static int GetMaxLevelReached();
  static void SetMaxLevelReached(int level);
  // The own player's hero's experience, or none.
  static Experience* GetCurPlayerEcperience();

  // Invoked on every client for every level gained, and with the owner's bar fraction.
  engine::Signal<int> levelUp;
  engine::Signal<float> onFillBarChange;

  void SetLevels(const HeroLevels& levels);
  // Authored: what a level-up perk's choice does to the own hero.
  void SetLevelUpHealEffect(const effects::GameEffect* effect) { levelUpHealEffect_ = effect; }
  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // The level the experience gives: the 1-based index of the first table entry above it, else the
  // table's length.
  int GetCurrentLevel() const;
  int GetCurrentExperience() const { return static_cast<int>(curExp_); }
  int GetLowBorderOfCurLvl() const;
  int GetHighBorderOfCurLvl() const;
  int curLvl() const { return curLvl_; }
  float AdditionalExp() const { return additionalExp_; }
  // Takes effect only while experience may be gained.
  void SetAdditionalExp(float value);
  bool canGetExp() const { return canGetExp_; }
  void SetCanGetExp(bool can) { canGetExp_ = can; }

  // Dropped while dead, at the level cap, after the run's end and on a client that does not own
  // the hero. Bonus perks add their share to AdditionalExp.
  void AddExperience(std::int32_t exp);
  void SetCurrentExperience(std::int32_t exp);
  // Jumps to the start of a level (2 or more); levels between are announced, nothing else.
  void SetLevel(std::int32_t level);
  void SetLevelForBot(std::int32_t level);
  void SaveExp();
  void SaveLevel();
  void UpdateUI();
  // Asks the owner's client to show its progress again.
  void AskForExp();
  // Experience comes back 5 s after this starts.
  engine::Routine ImmuneToExperience();
  void SetCurPlayerEcperience();
  // The pooled particle at the hero for 5 s, and the level-up text 6 units over it.
  void StartLevelUpParticle();
  void ShowStatusBarText();

  // Receivers.
  void LevelUpRPC(std::int32_t level);
  void UpdateExpBarRPC(float fraction);
  void UpdateExpRPC();

 private:
  bool IsMine() const;
  bool IsOwnPlayerHero() const;
  int Entry(int level) const;
  float Progress(int level) const;
  void LevelUpCheck();
  void ShowLevelOnBar(int level);
  void OnLevelUpPerkSelected(const bool& isLevelUp);

  const effects::GameEffect* levelUpHealEffect_ = nullptr;
  std::vector<int> levelsTable_;
  engine::Ref<PlayerHealth> playerHealth_;
  engine::Ref<PlayerPerks> playerPerks_;
  engine::Ref<PlayerParams> playerParams_;
  engine::Ref<bots::Bot> bot_;
  int curLvl_ = 1;
  float curExp_ = 0;
  bool canGetExp_ = true;
  int maxLvl_ = 12;
  float timeToSave_ = 15;
  float lastSavedExp_ = 0;
  float additionalExp_ = 0;
  core::Subscriptions subs_;
};

}  // namespace player
