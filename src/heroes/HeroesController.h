#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/roster/HeroData.h"
#include "src/player/roster/HeroesConfigs.h"

namespace perks {
class HeroStartPerk;
}
namespace player {
struct HeroRecord;
}

namespace heroes {

struct OnHeroChooseEventArgs;
struct OnNewHeroOpenEventArgs;
struct OnNewHeroSkinOpenEventArgs;

// The player's hero roster for the application's lifetime: a record per owned hero, loaded from
// the server-synced store once the battle pass data is ready and written back at every change.
// Records are handed out by pointer; they live as long as the roster holds them.
class HeroesController final : public engine::Component {
 public:
  using HeroData = player::HeroData;
  using HeroConfig = player::HeroConfig;

  static HeroesController* Get();
  // A training game runs: the device-local "IsTraining" reads 1 (it outlives the application).
  static bool IsTrainingGame();

  // Before Awake; none takes the shipped catalogue.
  void set_heroConfigs(const player::HeroesConfigs* configs) { heroConfigs_ = configs; }
  const player::HeroesConfigs& heroConfigs() const { return *heroConfigs_; }
  bool isLoaded() const { return loaded_; }

  void Awake() override;

  // Records.
  void LoadHeroesData();
  // Reloads when loaded and publishes OnHeroesDataUpdateEvent; the current hero stays the same hero.
  void ReloadHeroesData();
  // Re-reads one hero's record after a server-side write, owned or not by the stored text.
  void RefreshHeroData(const HeroConfig& heroConfig);
  // The record of a hero not owned, with the skins won for it so far.
  HeroData& GetLockedHeroData(const HeroConfig& heroConfig);
  void SaveHeroData(const HeroData& heroData);
  void SaveHeroDataButNotUnlock(const HeroData& heroData);
  HeroData* GetHeroDataByConfig(const HeroConfig& heroConfig) const { return GetHeroDataByName(heroConfig.heroName); }
  HeroData* GetHeroDataByName(std::string_view heroName) const;
  bool IsHeroOpen(const HeroConfig& heroConfig) const { return GetHeroDataByConfig(heroConfig) != nullptr; }
  bool IsHeroOpened(std::string_view heroName) const { return GetHeroDataByName(heroName) != nullptr; }
  std::vector<HeroData*> GetHeroesData() const;

  // Current hero and skin. An empty or unknown name takes the first owned hero.
  void SetCurrentHero(const std::string& heroName);
  // The training hero while there is one, else the chosen hero; none before the first load.
  HeroData* GetCurrentHeroData() const;
  bool IsCurrentHeroDefault() const;
  bool IsDefaultHero(const HeroData& heroData) const;
  // An empty name is the default skin; saves only when the skin changes.
  void SetCurrentSkin(HeroData& heroData, const std::string& skinName);

  // New-hero marks: the store's int under the hero's name + "_isNew".
  void SetAsNewHero(const HeroData& heroData);
  bool IsHeroNew(const HeroData& heroData) const;
  void RemoveHeroFromNew(const HeroData& heroData);
  int GetNewHeroesCount() const;

  // Training hero: level 10, perks at 5, whatever the player owns.
  void AddTrainingHero(const std::string& heroName, const std::string& skinName);
  void SetFakeHero(std::unique_ptr<HeroData> heroData) { fakeHero_ = std::move(heroData); }
  bool IsFakeHero() const { return fakeHero_ != nullptr; }
  HeroData* GetFakeHeroData() const { return fakeHero_.get(); }
  void DeleteTrainingHeroData();
  void DeleteFakeHero() { fakeHero_.reset(); }

  // Record texts for server-side purchase writes; nothing is stored.
  std::string GetHeroJonData(const HeroData& heroData) const;
  std::pair<std::string, std::string> GetHeroJsonForSave(const HeroConfig& heroConfig, int pointsToAdd);
  std::pair<std::string, std::string> GetTransactionData(const HeroConfig& heroConfig, int pointsToAdd);
  // The text that restores an owned hero's record when a purchase is undone; empty when not owned.
  std::string GetOldTransactionData(const std::string& heroName, int oldPoints, bool isNew) const;

  // Unlocks and progress.
  // Owns the hero with those points and stores it; none and false when it was owned.
  bool TryOpenHero(const HeroConfig& heroConfig, HeroData*& newHeroData, int heroPoints);
  // Opens the hero unless owned; before the roster is loaded, once it is.
  void CheckHeroControllerAndOpenHero(const std::string& heroName);
  void OpenAllHeroes();
  void RemoveHeroFromList(const HeroConfig& heroConfig);
  void AddHeroPoints(const HeroConfig& heroConfig, int val);
  // Raises the perk and pays pointsCost; too few points or a perk at the top change nothing
  // stored (a perk above the top is repaired to it).
  void UpgradePerk(HeroData& heroData, int perkNumber, int pointsCost);
  // Adds the power (raising levels) and the play time of the run just ended, then stores the record.
  void UpdateHeroProgress(HeroData& heroData, int power);
  // The game clock's whole seconds under the current hero's name + "_start_time" / "_end_time".
  void SetStartPlayTime();
  void SetEndPlayTime();
  void ResetStartPlayTime(const HeroData& heroData);
  void ResetEndPlayTime(const HeroData& heroData);

  // Queries: new lists, in roster order for owned heroes and catalogue order otherwise.
  std::vector<const HeroConfig*> GetOwnedHeroesConfigs() const;
  std::vector<std::string> GetOwnedHeroesNames() const;
  // Heroes offered by now or next season.
  std::vector<const HeroConfig*> GetAvailableHeroesConfigs() const;
  std::vector<const HeroConfig*> GetFreeHeroes(player::HeroQuality heroQuality) const;
  std::vector<const HeroConfig*> GetAllRareAndEpicHeroes(std::string_view heroNameException) const;
  std::vector<const HeroConfig*> GetPlayersHeroesConfigsForPointsReward() const;
  std::vector<HeroData*> GetPlayersHeroesDataForPointsReward() const;
  HeroData* GetRandomHeroData() const;
  // With useFilter, only skins whose ownership equals ownStatus.
  std::vector<const player::HeroSkinConfig*> GetHeroSkinConfigs(const std::vector<std::string>& skinNames,
                                                                bool useFilter, bool ownStatus);
  const HeroConfig* GetHeroConfigForSkin(std::string_view skinName) const;
  // The catalogue's hero of that name term, or of that asset name as the reward tables name heroes
  // ("Demon"); none without one or without a catalogue.
  const HeroConfig* GetHeroConfig(std::string_view heroName) const;
  const player::HeroSkinConfig* GetHeroSkinConfigByName(std::string_view skinName) const;
  std::pair<const HeroConfig*, const player::HeroSkinConfig*> GetHeroAndSkinConfigByName(std::string_view skinName) const;

  // Derived values of the catalogue's tables.
  float GetFullHealth(const HeroData& heroData) const { return GetHealthOnLevel(heroData, heroData.powerLevel); }
  float GetFullDamage(const HeroData& heroData) const { return GetDamageOnLevel(heroData, heroData.powerLevel); }
  float GetHealthOnLevel(const HeroData& heroData, int level) const;
  float GetDamageOnLevel(const HeroData& heroData, int level) const;
  using HeroStats = player::HeroesConfigs::HeroStats;
  // Zeroes, logged, for a name of no hero.
  HeroStats GetHeroStats(std::string_view heroName, int level) const;
  float GetAddHealthOnPowerLevel(int level) const;
  float GetAddDamageOnPowerLevel(int level) const;
  int GetPowerToNextLevel(int curLevel) const;
  int GetMaxPowerLevel() const;
  int GetPowerGuarantedValue() const;
  // 0-based hero levels at which a signature perk unlocks.
  int GetPerkUnlockLevel(const HeroConfig& heroConfig, int perkNumber) const;
  int GetPerk1UnlockLevel(const HeroConfig& heroConfig) const;
  int GetPerk2UnlockLevel() const;
  std::string GetPerkUnlockCondition(const HeroConfig& heroConfig, int perkNumber) const;
  int GetMaxPerkLevel() const;
  int GetPointsToPerkUpgrade(int currentPerkLevel) const;
  int GetPointsToNextPerkLevel(const HeroData& heroData, int perkLevel) const;
  // What both perks at the top cost.
  int GetMaxPerksPoints() const;
  int GetHeroTotalPerksPoints(const HeroData& heroData) const;
  bool CanGiveHeroPoints(const HeroData& heroData) const;
  bool CanUpgradePerks(const HeroData& heroData) const;
  // Upgradable perks over the owned heroes.
  int GetHeroesPerksUpgradeCount() const;
  int GetLowestPerkNumber(const HeroData& heroData) const;
  int GetHighestPerkNumber(const HeroData& heroData) const;
  int GetCrystalsForHeroCopies(int heroCopies) const;
  engine::Color GetRareColor() const;
  engine::Color GetEpicColor() const;
  engine::Color GetLegendaryColor() const;

  // The hero's pictures by name: its portrait, its skin card and its quest-slot icon. A picture
  // the game does not ship is none (empty), logged once per name.
  std::string GetHeroImage(std::string_view heroName) const;
  std::string GetHeroSkinImage(std::string_view heroName) const;
  std::string GetHeroIconForQuestSlot(std::string_view heroName) const;

 private:
  std::string HeroPicture(std::string_view folder, std::string_view heroName) const;
  void OnBattlePassDataReady();
  void OnChooseOldSave();
  void OnHeroChoose(OnHeroChooseEventArgs* const& args);
  void OnNewHeroOpen(OnNewHeroOpenEventArgs* const& args);
  void OnNewHeroSkinOpen(OnNewHeroSkinOpenEventArgs* const& args);
  engine::Routine WaitAndOpenHero(std::string heroName);
  void OpenIfNotOwned(const std::string& heroName);

  // A record at level 0 with the base stats and the open-to-all skins, the first of them current.
  std::unique_ptr<HeroData> NewRecord(const HeroConfig& config) const;
  // Fills level, power, perks, points, skins and play time from a stored record.
  void Fill(HeroData& data, const player::HeroRecord& record) const;
  void UpdateDerivedStats(HeroData& data) const;
  void Store(const HeroData& heroData, int isOnPlayer);
  bool IsPerkUpgradable(int perkLevel, int heroPoints) const;
  int PerkCostsUpTo(int perkLevel) const;
  static void PublishDataUpdate();

  const player::HeroesConfigs* heroConfigs_ = nullptr;
  bool loaded_ = false;
  std::vector<std::unique_ptr<HeroData>> heroesData_;
  std::map<std::string, std::unique_ptr<HeroData>, std::less<>> lockedHeroesData_;
  HeroData* currentHeroData_ = nullptr;
  std::unique_ptr<HeroData> fakeHero_;
  mutable std::set<std::string, std::less<>> missingPictures_;
  core::Subscriptions subs_;
};

}  // namespace heroes
