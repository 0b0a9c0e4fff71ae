#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "src/backend/services/UpdateSteamAchievementsEvent.h"

namespace core {
struct CardsEndLoadEventArgs;
}
namespace effects {
class GameEffect;
}

namespace backend {

struct PickUpEventArgs;

// Counts the player's deeds and unlocks the desktop store's achievements, mirroring each unlocked
// one in the account's store (id → 1). Attaches no handlers by itself: whoever owns the scene
// subscribes the four handlers to their events.
class SteamAchievements final : public engine::Component {
 public:
  using Achievement = backend::Achievement;


  void OnAchievementUpdate(UpdateSteamAchievementsEventArgs* args);
  void OnCardsLoad(core::CardsEndLoadEventArgs* args);
  void OnPickUp(PickUpEventArgs* args);
  void OnSceneChange(const core::Untyped& payload);

  void LoadAchievementsState();
  void SetAchievement(const std::string& id);
  bool IsAchievementOpen(const std::string& id) const;
  static bool IsAchievementAlreadyGet(const std::string& id);
  // The account has reached the first, the second or the third boss.
  static bool IsAnyOfFirstBossesReached();
  void ResetStats();
  bool TryGetAchieventOnMaxDifficult(const std::string& bossName, int difficult);
  // The hub's highest portal difficulty; the hub's portals set it.
  void SetMaxCitadelDifficult(int difficult) { maxCitadelDifficult_ = difficult; }

  void OnFinishRoom(const core::Untyped& data);
  void OnReachBoss(const core::Untyped& data);
  void OnKillMob(const core::Untyped& data);
  void OnKillBoss(const core::Untyped& data);
  void OnGuildLevelUp();
  void OnFinishLevel(const core::Untyped& data);
  void OnPlayMultiplayer();
  void OnOpenItem();
  void OnUseRandomTrader();
  void OnGetHealRune();
  void OnGetSpellBook();
  void UpdateLevelAchievState(std::string_view levelNameTerm);

  bool isFirstBossReached() const { return isFirstBossReached_; }
  bool isSecondBossReached() const { return isSecondBossReached_; }
  bool isThirdBossReached() const { return isThirdBossReached_; }
  bool isLoaded() const { return isLoaded_; }
  // The highest-difficulty flag of a boss by name; false for a boss without one.
  bool IsMaxDifficultBossKilled(std::string_view bossName) const;
  int mobsKilled() const { return mobsKilled_; }
  int roomsCleared() const { return roomsCleared_; }

 private:
  struct Flagged {
    const char* id;
    bool SteamAchievements::*flag;
  };
  struct Named {
    const char* name;
    const char* id;
    bool SteamAchievements::*flag;
  };
  static const Flagged kFlagged[];
  static const Named kLevels[];
  static const Named kBossKills[];
  static const Named kMaxDifficultBosses[];

  // Sets the flag and unlocks the id when the flag was false.
  void Unlock(bool SteamAchievements::*flag, const std::string& id);
  void UnlockById(std::string_view id);
  // Adds one and saves the counter at once, so a crash or a quit keeps the count.
  int Count(int SteamAchievements::*counter, const char* key);
  void SaveCounters() const;

  int maxCitadelDifficult_ = 8;
  bool isLoaded_ = false;
  int mobsKilled_ = 0;
  int roomsCleared_ = 0;
  int booksGet_ = 0;
  int healRunesGet_ = 0;
  int guildLevel_ = 0;
  int oneShotKills_ = 0;

  bool isItemOpen_ = false;
  bool isFirstBossReached_ = false;
  bool isSecondBossReached_ = false;
  bool isThirdBossReached_ = false;
  bool isPlayMultiplayer_ = false;
  bool golemBossKilled_ = false;
  bool lizzardBossKilled_ = false;
  bool ananshiBossKilled_ = false;
  bool hasturBossKilled_ = false;
  bool mechanogolemBossKilled_ = false;
  bool armoredTankBossKilled_ = false;
  bool is100MobsKilled_ = false;
  bool is500MobsKilled_ = false;
  bool isRandomTraderUsed_ = false;
  bool isRoomsWithoutDamage_ = false;
  bool is25RoomsCleared_ = false;
  bool is100RoomsCleared_ = false;
  bool is10BooksGet_ = false;
  bool is20HealRunesGet_ = false;
  bool isGuildGet10Lvl_ = false;
  bool isGuildGet20Lvl_ = false;
  bool isBossOnFiveStars_ = false;
  bool is20Oneshots_ = false;
  bool isLevel1_1Done_ = false;
  bool isLevel1_2Done_ = false;
  bool isLevel2_1Done_ = false;
  bool isLevel2_2Done_ = false;
  bool isLevel3_1Done_ = false;
  bool isLevel3_2Done_ = false;
  bool maxDifficultGolemBossKilled_ = false;
  bool maxDifficultLizzardBossKilled_ = false;
  bool maxDifficultHasturBossKilled_ = false;
  bool maxDifficultAnanshiBossKilled_ = false;
  bool maxDifficultMechanogolemBossKilled_ = false;
  bool maxDifficultArmoredTankBossKilled_ = false;
  // Compared by identity with the picked-up effect.
  const effects::GameEffect* healRuneEffect_ = nullptr;
  const effects::GameEffect* bookEffect_ = nullptr;
};

}  // namespace backend
