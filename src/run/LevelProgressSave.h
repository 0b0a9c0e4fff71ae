#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace run {

// One saved ore: its spawn point, its size (0 small, 1 middle, 2 big) and whether it is gold.
struct SavedGoldOre {
  int point = 0;
  int value = 0;
  bool isGoldOre = true;
};

// One saved level chest: its spawn point and whether it was opened.
struct SavedLevelChest {
  int point = 0;
  bool opened = false;
};

// The state of an adventure or hard-mode run, one device-local key per value, so that a broken-off
// run can be resumed. Writes are limited to the two dungeon modes and to stretches with saving on.
class LevelProgressSave {
 public:
  static constexpr int levelDefaultVal = 1;
  static constexpr int expDefaultVal = 0;
  static constexpr int healthDefaultVal = -1;
  static constexpr float positionSaveDistance = 50.0f;
  static constexpr float experienceSaveCD = 15.0f;
  static constexpr const char* ADD_DAMAGE = "addDamage";
  static constexpr const char* BLOOD_STACKS = "bloodStacks";

  static bool IsSaveExists();
  static void SetSaveExists(int value);
  static void StartSaving();
  static void StopSaving();
  static bool canSave();
  static bool CanSaveInMode();

  static void SaveHeroLevel(int level);
  static int LoadHeroLevel();
  static void SaveHeroExperience(int experience, const std::string& progress);
  static int LoadHeroExperience();
  static std::string LoadExpProgress();
  static void SaveHeroPerk(const std::string& perkName);
  // Takes the first saved perk of that name back out.
  static void RemoveHeroPerk(const std::string& perkName);
  static std::vector<std::string> LoadHeroPerks();
  static void SaveLvlUpPerks(const std::vector<std::string>& effectNames);
  static std::vector<std::string> LoadLvlUpPerks();
  static void ResetLvlUpPerks();
  static void SaveJihnState(int id, int state);
  static int GetJihnState(int id);
  static void SaveGirlState(int state);
  static int GetGirlState();
  static void SaveHealth(int health, int maxHealth);
  // -1 when nothing is saved.
  static int LoadHealth();
  static int LoadMaxHealth();
  static void SaveHeroPosition(float x, float y, float z);
  // Anything but three numbers reads as no position.
  static bool LoadHeroPosition(engine::Vector3& position);
  // A position holds only in the scene it was saved in: the run's move to another scene forgets it,
  // so the hero starts there on the spawn point. Writes in every mode, as the reset does; no position
  // is saved again until the next scene has read it.
  static void ResetHeroPosition();
  static void SaveDeadState(bool dead);
  static int GetDeadState();
  static void SetIsRevived(bool revived);
  static int GetReviveState();
  static void SetLetalHealed();
  static bool IsLetalHealed();
  static void SetRerollButton(int used);
  static bool IsRerollButtonActive();
  // The ores, chests and power-ups of a level hold only in that level: the run's move to another scene forgets
  // them, in every mode, as it does the hero's position.
  static void ResetLevelInteractables();
  static void SaveGoldOres(const std::vector<SavedGoldOre>& ores);
  static std::vector<SavedGoldOre> LoadGoldOres();
  static void SaveLevelChests(const std::vector<SavedLevelChest>& chests);
  static std::vector<SavedLevelChest> LoadLevelChests();
  // The power-ups still lying, as (spawn point, template) pairs in placing order.
  static void SavePowerup(const std::vector<std::pair<int, int>>& powerups);
  // Whether the level's power-ups were saved since the level began; an empty save is a level whose
  // power-ups were all taken.
  static bool HasPowerups();
  // Unreadable entries are logged and skipped.
  static std::vector<std::pair<int, int>> LoadPowerups();
  static void SaveAddDamage(int value);
  static int LoadAddDamage();
  static void SaveBloodStacks(int value);
  static int LoadBloodStacks();

  // Wipes the save in every mode, the resumable-save flag and the perk list in memory included.
  static void ResetSaves();
  // The name the start-up and health code call.
  static void Reset() { ResetSaves(); }
  // Moves a copy found in the account's store to the device, once.
  static void CheckAndRewriteNetworkToLocalPrefs();

 private:
  static bool RunRule();
};

}  // namespace run
