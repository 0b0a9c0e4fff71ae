/*
 * Keeps the progress of a run in the device settings, one key per value, with lists packed into
 * separated text. Most hero values are written only while RunRule holds, and those writes also
 * raise the flag that marks a resumable save; several flags and the level's objects need only the
 * right game mode, and the resets need neither. Loads check no mode. A small in-memory state holds
 * the perk list, the saving switch and the block on position writes, so LoadHeroPerks and
 * LoadHeroPosition change state as well as read it.
 */
#include "src/run/LevelProgressSave.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/EndGamePanel.h"
#include "src/run/GameModeController.h"

namespace run {

namespace {
using Settings = engine::DeviceSettings;

// These names are also the keys read from the account's store in
// CheckAndRewriteNetworkToLocalPrefs, so renaming one cuts off both existing device saves and
// copies still to be moved.
constexpr const char* kSaveExists = "SaveExistsState";
constexpr const char* kLevel = "SavedLevel#";
constexpr const char* kExp = "SavedExp#";
constexpr const char* kExpProgress = "SavedExpProgress#";
constexpr const char* kPerks = "SavedPerks";
constexpr const char* kLvlUpPerks = "SavedLvlUpPerks";
// A prefix, completed with a number by JihnKey: id 2 is stored under "Jihn#2". The girl key below
// is used as it stands.
constexpr const char* kJihn = "Jihn#";
constexpr const char* kGirl = "Girl#";
constexpr const char* kHealth = "SavedHealth";
constexpr const char* kMaxHealth = "SavedMaxHealth";
constexpr const char* kPosition = "SavedPosition";
constexpr const char* kDead = "SavedDeadState";
constexpr const char* kRevive = "PlayerReviveState";
constexpr const char* kLetal = "IsLetalHealed";
constexpr const char* kReroll = "IsPerksReroll";
constexpr const char* kGoldOres = "GoldOres";
constexpr const char* kLevelChests = "LevelChests";
constexpr const char* kPowerups = "Powerups";
constexpr int kJihnStateMin = 0;
constexpr int kJihnStateMax = 3;

struct SaveState {
  // The stored perk text as last loaded or written; SaveHeroPerk appends to this copy instead of
  // reading the settings again.
  std::string perksNames;
  bool canSave = true;
  // Cleared for the next scene, the position stays so until that scene reads it: a hero leaving may
  // still move, and the next scene would place it where it left the last.
  bool positionCleared = false;
};
SaveState& Save() { return engine::ClientStatic<SaveState>(); }

std::string JihnKey(int id) { return kJihn + std::to_string(id); }

// Empty parts are kept, so "a||b" gives three parts and an empty text gives one empty part, never
// an empty list. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The whole text must be the number: "12x" is refused, as is an empty text. The output may already
// have been changed when this returns false, so callers must not use it then.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// to_chars writes the shortest text that reads back as the same float and ignores the locale, so
// the decimal point can't turn into a comma that ParseNumber would refuse.
std::string FloatText(float value) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

// Nothing is escaped, so an item that contains the separator would come back from Split as two.
std::string Join(const std::vector<std::string>& items, char separator) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += separator;
    text += item;
  }
  return text;
}

std::vector<std::string> LoadNames(const char* key) {
  std::vector<std::string> names;
  if (!Settings::HasKey(key)) return names;
  const std::string text = Settings::GetString(key);
  // Split would turn an empty text into one empty name, so an emptied list has to be caught here.
  if (text.empty()) return names;
  for (std::string_view part : Split(text, '|')) names.emplace_back(part);
  return names;
}

// The key test makes sure a missing key gets written even when the value equals what a read of the
// missing key returns.
void SetIntIfDifferent(const char* key, int value) {
  if (!Settings::HasKey(key) || Settings::GetInt(key) != value) Settings::SetInt(key, value);
}

// A chest is stored as its point plus one, negated once opened, so that point 0 keeps its state.
// "point:state", state 1 for an opened chest. The older form, a bare n (n >= 1 closed at n, n <= 0
// opened at -n), could not tell a closed chest at point 0 from an opened one; it still reads.
std::string ChestEntry(const SavedLevelChest& chest) { return std::to_string(chest.point) + ":" + (chest.opened ? "1" : "0"); }
}  // namespace

bool LevelProgressSave::IsSaveExists() { return Settings::HasKey(kSaveExists) && Settings::GetInt(kSaveExists) != 0; }

void LevelProgressSave::SetSaveExists(int value) {
  if (!CanSaveInMode()) return;
  SetIntIfDifferent(kSaveExists, value);
}

void LevelProgressSave::StartSaving() { Save().canSave = true; }
void LevelProgressSave::StopSaving() { Save().canSave = false; }
bool LevelProgressSave::canSave() { return Save().canSave; }

// Depends on the order of the game mode enum: only values below 2 save, so inserting a mode in
// front would shift which ones do.
bool LevelProgressSave::CanSaveInMode() { return static_cast<int>(GameModeController::gameMode()) < 2; }

// The gate for progress made during play: a saving mode, no end-of-game state, and saving not
// switched off by StopSaving.
bool LevelProgressSave::RunRule() { return CanSaveInMode() && !hud::EndGamePanel::isEndGame() && Save().canSave; }

void LevelProgressSave::SaveHeroLevel(int level) {
  if (!RunRule()) return;
  SetSaveExists(1);
  Settings::SetInt(kLevel, level);
}

int LevelProgressSave::LoadHeroLevel() {
  if (!Settings::HasKey(kExp)) return levelDefaultVal;
  return Settings::GetInt(kLevel, levelDefaultVal);
}

void LevelProgressSave::SaveHeroExperience(int experience, const std::string& progress) {
  if (!RunRule()) return;
  SetSaveExists(1);
  Settings::SetInt(kExp, experience);
  // Experience is written each time, but the progress text only when it has changed.
  if (Settings::GetString(kExpProgress) != progress) Settings::SetString(kExpProgress, progress);
}

int LevelProgressSave::LoadHeroExperience() { return Settings::GetInt(kExp, expDefaultVal); }
std::string LevelProgressSave::LoadExpProgress() { return Settings::GetString(kExpProgress); }

void LevelProgressSave::SaveHeroPerk(const std::string& perkName) {
  if (!RunRule()) return;
  SetSaveExists(1);
  // Tested after the flag is raised, so even a call with an empty name marks the run as resumable,
  // while no empty entry reaches the list.
  if (perkName.empty()) return;
  std::string& names = Save().perksNames;
  // Duplicates are kept: saving A, B and A gives "A|B|A", and RemoveHeroPerk of A then leaves
  // "B|A".
  names += names.empty() ? perkName : "|" + perkName;
  Settings::SetString(kPerks, names);
}

void LevelProgressSave::RemoveHeroPerk(const std::string& perkName) {
  if (!RunRule()) return;
  std::vector<std::string> names = LoadHeroPerks();
  const auto it = std::find(names.begin(), names.end(), perkName);
  if (it == names.end()) return;
  names.erase(it);
  // The memory copy is updated together with the settings; otherwise the next SaveHeroPerk would
  // append to the old list and bring the removed perk back.
  Save().perksNames = Join(names, '|');
  Settings::SetString(kPerks, Save().perksNames);
}

std::vector<std::string> LevelProgressSave::LoadHeroPerks() {
  // Refreshes the copy that SaveHeroPerk extends. After a restart that copy starts out empty, so
  // this load has to come before the first save for a resumed run to keep its earlier perks.
  if (Settings::HasKey(kPerks)) Save().perksNames = Settings::GetString(kPerks);
  return LoadNames(kPerks);
}

// Unlike the hero values, this is still written once the game has ended, and it doesn't raise the
// resumable-save flag.
void LevelProgressSave::SaveLvlUpPerks(const std::vector<std::string>& effectNames) {
  if (!CanSaveInMode() || !Save().canSave) return;
  Settings::SetString(kLvlUpPerks, Join(effectNames, '|'));
}

std::vector<std::string> LevelProgressSave::LoadLvlUpPerks() { return LoadNames(kLvlUpPerks); }
void LevelProgressSave::ResetLvlUpPerks() { Settings::SetString(kLvlUpPerks, ""); }

void LevelProgressSave::SaveJihnState(int id, int state) {
  if (!RunRule()) return;
  SetSaveExists(1);
  Settings::SetInt(JihnKey(id), state);
}

// The range is checked on reading, not on saving, so a stored 7 is logged and comes back as 0
// while the setting itself stays 7.
int LevelProgressSave::GetJihnState(int id) {
  const int state = Settings::GetInt(JihnKey(id), 0);
  if (state >= kJihnStateMin && state <= kJihnStateMax) return state;
  engine::Log::Error(JihnKey(id) + ": saved state " + std::to_string(state) + " is none of 0-3; read as 0");
  return 0;
}

void LevelProgressSave::SaveGirlState(int state) {
  if (!RunRule()) return;
  SetSaveExists(1);
  Settings::SetInt(kGirl, state);
}

int LevelProgressSave::GetGirlState() { return Settings::GetInt(kGirl, 0); }

void LevelProgressSave::SaveHealth(int health, int maxHealth) {
  if (!RunRule()) return;
  SetSaveExists(1);
  SetIntIfDifferent(kHealth, health);
  SetIntIfDifferent(kMaxHealth, maxHealth);
}

int LevelProgressSave::LoadHealth() { return Settings::GetInt(kHealth, healthDefaultVal); }
int LevelProgressSave::LoadMaxHealth() { return Settings::GetInt(kMaxHealth, 0); }

void LevelProgressSave::SaveHeroPosition(float x, float y, float z) {
  // After ResetHeroPosition, writes are dropped until LoadHeroPosition lifts the block.
  if (!RunRule() || Save().positionCleared) return;
  SetSaveExists(1);
  Settings::SetString(kPosition, FloatText(x) + "|" + FloatText(y) + "|" + FloatText(z));
}

void LevelProgressSave::ResetHeroPosition() {
  Settings::SetString(kPosition, "");
  Save().positionCleared = true;
}

bool LevelProgressSave::LoadHeroPosition(engine::Vector3& position) {
  // Lifted before anything is parsed, so position saving resumes even when the stored text turns
  // out to hold no position.
  Save().positionCleared = false;
  const std::string text = Settings::GetString(kPosition);
  const std::vector<std::string_view> parts = Split(text, '|');
  // An emptied position splits into one part and ends here.
  if (parts.size() != 3) return false;
  // Parsed into a local first, so the caller's vector keeps its old value unless all three numbers
  // are readable.
  engine::Vector3 read(0.0f);
  for (int i = 0; i < 3; ++i) {
    if (!ParseNumber(parts[static_cast<std::size_t>(i)], read[i])) return false;
  }
  position = read;
  return true;
}

void LevelProgressSave::SaveDeadState(bool dead) {
  if (!CanSaveInMode()) return;
  const int value = dead ? 1 : 0;
  // An unchanged state is neither written nor logged, so the log shows changes only.
  if (Settings::HasKey(kDead) && Settings::GetInt(kDead) == value) return;
  Settings::SetInt(kDead, value);
  engine::Log::Info(std::string("SaveDeadState: ") + (dead ? "True" : "False"));
}

int LevelProgressSave::GetDeadState() { return Settings::GetInt(kDead, 0); }

void LevelProgressSave::SetIsRevived(bool revived) {
  if (!CanSaveInMode()) return;
  // Stored inverted: 0 for revived, 1 for not revived, which matches the 1 that GetReviveState and
  // ResetSaves put in for a fresh run.
  const int value = revived ? 0 : 1;
  if (Settings::HasKey(kRevive) && Settings::GetInt(kRevive) == value) return;
  Settings::SetInt(kRevive, value);
  engine::Log::Info(std::string("SetIsRevived: ") + (revived ? "True" : "False"));
}

int LevelProgressSave::GetReviveState() {
  // This read also writes: a missing key is created as 1, in any mode.
  if (!Settings::HasKey(kRevive)) Settings::SetInt(kRevive, 1);
  return Settings::GetInt(kRevive);
}

void LevelProgressSave::SetLetalHealed() {
  // Once set, further calls do nothing, not even raising the save flag; ResetSaves returns it to
  // 0.
  if (!CanSaveInMode() || IsLetalHealed()) return;
  SetSaveExists(1);
  Settings::SetInt(kLetal, 1);
}

bool LevelProgressSave::IsLetalHealed() { return Settings::GetInt(kLetal, 0) == 1; }

void LevelProgressSave::SetRerollButton(int used) {
  if (!CanSaveInMode()) return;
  Settings::SetInt(kReroll, used);
}

// Any value other than 0 passed to SetRerollButton turns the button off.
bool LevelProgressSave::IsRerollButtonActive() { return Settings::GetInt(kReroll, 0) == 0; }

void LevelProgressSave::ResetLevelInteractables() {
  Settings::SetString(kGoldOres, "");
  Settings::SetString(kLevelChests, "");
  // Deleted rather than emptied, because HasPowerups goes by the key's existence: an empty text
  // would mean that every power-up had been taken.
  Settings::DeleteKey(kPowerups);
}

void LevelProgressSave::SaveGoldOres(const std::vector<SavedGoldOre>& ores) {
  if (!CanSaveInMode()) return;
  std::vector<std::string> entries;
  for (const SavedGoldOre& ore : ores) {
    // An ore at point 3 with size 2 that is gold becomes "3:2:1", and entries are joined with
    // commas.
    entries.push_back(std::to_string(ore.point) + ":" + std::to_string(ore.value) + ":" + (ore.isGoldOre ? "1" : "0"));
  }
  Settings::SetString(kGoldOres, Join(entries, ','));
}

std::vector<SavedGoldOre> LevelProgressSave::LoadGoldOres() {
  std::vector<SavedGoldOre> ores;
  const std::string text = Settings::GetString(kGoldOres);
  if (text.empty()) return ores;
  for (std::string_view entry : Split(text, ',')) {
    const std::vector<std::string_view> parts = Split(entry, ':');
    SavedGoldOre ore;
    // Entries without a readable point and size are dropped, with no log line.
    if (parts.size() < 2 || !ParseNumber(parts[0], ore.point) || !ParseNumber(parts[1], ore.value)) continue;
    // An entry of just two fields keeps the struct's default and loads as gold, so "3:2" reads
    // like "3:2:1". With a third field, anything but 1 means not gold.
    if (parts.size() == 3) {
      int flag = 0;
      ore.isGoldOre = ParseNumber(parts[2], flag) && flag == 1;
    }
    ores.push_back(ore);
  }
  return ores;
}

void LevelProgressSave::SaveLevelChests(const std::vector<SavedLevelChest>& chests) {
  if (!CanSaveInMode()) return;
  std::vector<std::string> entries;
  for (const SavedLevelChest& chest : chests) entries.push_back(ChestEntry(chest));
  Settings::SetString(kLevelChests, Join(entries, ','));
}

std::vector<SavedLevelChest> LevelProgressSave::LoadLevelChests() {
  std::vector<SavedLevelChest> chests;
  const std::string text = Settings::GetString(kLevelChests);
  if (text.empty()) return chests;
  for (std::string_view part : Split(text, ',')) {
    const std::vector<std::string_view> fields = Split(part, ':');
    int point = 0;
    int state = 0;
    // The field count tells the two forms apart. "0:1" is an opened chest at point 0 and "5:0" a
    // closed one at 5; a negative point or a state other than 0 or 1 is rejected.
    if (fields.size() == 2 && ParseNumber(fields[0], point) && point >= 0 && ParseNumber(fields[1], state) &&
        (state == 0 || state == 1)) {
      chests.push_back(SavedLevelChest{point, state == 1});
    } else if (fields.size() == 1 && ParseNumber(fields[0], point)) {
      // For the bare form, "5" is a closed chest at 5, "-5" an opened one at 5, and "0" an opened
      // one at 0.
      chests.push_back(point >= 1 ? SavedLevelChest{point, false} : SavedLevelChest{-point, true});
    } else {
      engine::Log::Error("LevelChests: unreadable entry \"" + std::string(part) + "\"; skipped");
    }
  }
  return chests;
}

void LevelProgressSave::SavePowerup(const std::vector<std::pair<int, int>>& powerups) {
  if (!CanSaveInMode()) return;
  std::vector<std::string> entries;
  for (const auto& [point, kind] : powerups) entries.push_back(std::to_string(point) + ":" + std::to_string(kind));
  // An empty list still creates the key, with empty text, which is how HasPowerups tells a level
  // with all its power-ups taken from one not saved yet.
  Settings::SetString(kPowerups, Join(entries, ','));
}

bool LevelProgressSave::HasPowerups() { return Settings::HasKey(kPowerups); }

std::vector<std::pair<int, int>> LevelProgressSave::LoadPowerups() {
  std::vector<std::pair<int, int>> powerups;
  const std::string text = Settings::GetString(kPowerups);
  if (text.empty()) return powerups;
  for (std::string_view entry : Split(text, ',')) {
    const std::vector<std::string_view> parts = Split(entry, ':');
    int point = 0;
    int kind = 0;
    if (parts.size() != 2 || !ParseNumber(parts[0], point) || !ParseNumber(parts[1], kind)) {
      engine::Log::Error("Powerups: unreadable entry \"" + std::string(entry) + "\"; skipped");
      continue;
    }
    powerups.emplace_back(point, kind);
  }
  return powerups;
}

// This value and the blood stacks are written with no check of mode or saving switch.
void LevelProgressSave::SaveAddDamage(int value) { Settings::SetInt(ADD_DAMAGE, value); }
int LevelProgressSave::LoadAddDamage() { return Settings::GetInt(ADD_DAMAGE, 0); }
void LevelProgressSave::SaveBloodStacks(int value) { Settings::SetInt(BLOOD_STACKS, value); }
int LevelProgressSave::LoadBloodStacks() { return Settings::GetInt(BLOOD_STACKS, 0); }

// Most keys get their starting value rather than being deleted. The saving switch and the block on
// position writes are left as they are.
void LevelProgressSave::ResetSaves() {
  Settings::SetInt(kExp, expDefaultVal);
  Settings::SetInt(kLevel, levelDefaultVal);
  Settings::SetString(kPerks, "");
  for (int id = 0; id < 3; ++id) Settings::SetInt(JihnKey(id), 0);
  // Jinns of any number and girl keys beyond the plain one: a level may use more than the first three.
  for (const char* family : {kJihn, kGirl}) {
    // Only keys that already exist are found here, whereas the loop above writes the first three
    // in any case.
    for (const std::string& key : Settings::KeysStartingWith(family)) Settings::SetInt(key, 0);
  }
  Settings::SetInt(kHealth, healthDefaultVal);
  Settings::SetString(kPosition, "");
  Settings::SetInt(kDead, 0);
  Settings::SetInt(kRevive, 1);
  Settings::SetString(kLvlUpPerks, "");
  Settings::SetInt(kLetal, 0);
  Settings::SetInt(kReroll, 0);
  Settings::SetString(kGoldOres, "");
  Settings::SetInt(kGirl, 0);
  Settings::DeleteKey(kPowerups);
  Settings::SetString(kLevelChests, "");
  Settings::SetInt(kMaxHealth, 450);
  Settings::SetInt(ADD_DAMAGE, 0);
  Settings::SetInt(BLOOD_STACKS, 0);
  // In every mode: a reset from a non-dungeon mode must leave no resumable run, nor its perks.
  Settings::SetInt(kSaveExists, 0);
  // Without this, the first perk of the next run would be appended to the old run's list and the
  // whole text written back.
  Save().perksNames.clear();
}

// Overwrites the device's values with the account's copy when that copy is flagged as a save. The
// perk list in memory isn't touched; LoadHeroPerks picks up the new one.
void LevelProgressSave::CheckAndRewriteNetworkToLocalPrefs() {
  using Prefs = backend::NetworkPrefs;
  if (Prefs::GetInt(kSaveExists) != 1) return;
  for (const char* key : {kSaveExists, kExp, kLevel}) Settings::SetInt(key, Prefs::GetInt(key));
  Settings::SetString(kPerks, Prefs::GetString(kPerks));
  for (int id = 0; id < 3; ++id) Settings::SetInt(JihnKey(id), Prefs::GetInt(JihnKey(id)));
  for (const char* key : {kHealth}) Settings::SetInt(key, Prefs::GetInt(key));
  Settings::SetString(kPosition, Prefs::GetString(kPosition));
  for (const char* key : {kDead, kRevive}) Settings::SetInt(key, Prefs::GetInt(key));
  Settings::SetString(kLvlUpPerks, Prefs::GetString(kLvlUpPerks));
  for (const char* key : {kLetal, kReroll}) Settings::SetInt(key, Prefs::GetInt(key));
  Settings::SetString(kGoldOres, Prefs::GetString(kGoldOres));
  Settings::SetInt(kGirl, Prefs::GetInt(kGirl));
  // The missing key is carried over as missing, since copying it as empty text would make
  // HasPowerups report a saved level.
  if (Prefs::HasKey(kPowerups)) {
    Settings::SetString(kPowerups, Prefs::GetString(kPowerups));
  } else {
    Settings::DeleteKey(kPowerups);
  }
  Settings::SetInt(kMaxHealth, Prefs::GetInt(kMaxHealth));
  Settings::SetString(kExpProgress, Prefs::GetString(kExpProgress));
  Settings::SetString(kLevelChests, Prefs::GetString(kLevelChests));
  // Clearing the account's flag is what makes the move happen once. It comes last, so a move
  // broken off earlier leaves the flag up and is repeated in full on the next call.
  Prefs::SetInt(kSaveExists, 0);
}

}  // namespace run
