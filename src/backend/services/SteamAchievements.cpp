/*
 * Turns game events into achievement unlocks. OnCardsLoad first fills the flags and counters from
 * NetworkPrefs; after that OnAchievementUpdate and OnPickUp route each deed to its handler, which
 * raises a counter or inspects the payload and then unlocks by id. The static tables tie ids and
 * names to member flags, and a set flag keeps Unlock from calling the store again. Unlocks go to
 * both the desktop store and NetworkPrefs, and later loads read only NetworkPrefs.
 */
#include "src/backend/services/SteamAchievements.h"

#include <any>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "services/DesktopStore.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/AtlasController.h"

namespace backend {

// Drives loading, UnlockById and IsAnyOfFirstBossesReached. An id passed to UnlockById needs a row
// here, or the call does nothing.
const SteamAchievements::Flagged SteamAchievements::kFlagged[] = {
    {"treasure_hunter", &SteamAchievements::isItemOpen_},
    {"lizardmen_crusher", &SteamAchievements::isFirstBossReached_},
    {"bug_crusher", &SteamAchievements::isSecondBossReached_},
    {"iron_crusher", &SteamAchievements::isThirdBossReached_},
    {"the_fellowship_of_crushers", &SteamAchievements::isPlayMultiplayer_},
    {"stone_golem", &SteamAchievements::golemBossKilled_},
    {"archmage", &SteamAchievements::lizzardBossKilled_},
    {"queen_of_fear", &SteamAchievements::ananshiBossKilled_},
    {"yellow_herdsman", &SteamAchievements::hasturBossKilled_},
    {"mechanical_golem", &SteamAchievements::mechanogolemBossKilled_},
    {"armored_tank", &SteamAchievements::armoredTankBossKilled_},
    {"horde", &SteamAchievements::is100MobsKilled_},
    {"zounds", &SteamAchievements::is500MobsKilled_},
    {"donor_kebab", &SteamAchievements::isRandomTraderUsed_},
    {"the_one", &SteamAchievements::isRoomsWithoutDamage_},
    {"guest_house", &SteamAchievements::is25RoomsCleared_},
    {"dormitory", &SteamAchievements::is100RoomsCleared_},
    {"bookworm", &SteamAchievements::is10BooksGet_},
    {"honey_badger", &SteamAchievements::is20HealRunesGet_},
    {"foreman", &SteamAchievements::isGuildGet10Lvl_},
    {"master", &SteamAchievements::isGuildGet20Lvl_},
    {"super_star", &SteamAchievements::isBossOnFiveStars_},
    {"onepunchman", &SteamAchievements::is20Oneshots_},
};

// The first column is the level name term that arrives with finishLevel and must match it exactly.
const SteamAchievements::Named SteamAchievements::kLevels[] = {
    {"tkLevel1.1Name", "tomb_rider", &SteamAchievements::isLevel1_1Done_},
    {"tkLevel1.2Name", "money_has_no_smell", &SteamAchievements::isLevel1_2Done_},
    {"tkLevel2.1Name", "swarm_conqueror", &SteamAchievements::isLevel2_1Done_},
    {"tkLevel2.2Name", "mountains_of_madness", &SteamAchievements::isLevel2_2Done_},
    {"tkLevel3.1Name", "tremors", &SteamAchievements::isLevel3_1Done_},
    {"tkLevel3.2Name", "hellriser", &SteamAchievements::isLevel3_2Done_},
};

// Names must equal what AtlasController::GetBossName returns. The ids and flags repeat rows of
// kFlagged, which is why loading does not walk this table.
const SteamAchievements::Named SteamAchievements::kBossKills[] = {
    {"Zulgronn", "stone_golem", &SteamAchievements::golemBossKilled_},
    {"Aoszru", "archmage", &SteamAchievements::lizzardBossKilled_},
    {"Hastur", "yellow_herdsman", &SteamAchievements::hasturBossKilled_},
    {"Ananshi", "queen_of_fear", &SteamAchievements::ananshiBossKilled_},
    {"Destroyer 17", "armored_tank", &SteamAchievements::armoredTankBossKilled_},
    {"MG300P", "mechanical_golem", &SteamAchievements::mechanogolemBossKilled_},
};

// Separate ids and flags for kills at the highest difficulty, keyed by the same boss names as
// kBossKills.
const SteamAchievements::Named SteamAchievements::kMaxDifficultBosses[] = {
    {"Zulgronn", "guardian_rage", &SteamAchievements::maxDifficultGolemBossKilled_},
    {"Aoszru", "fire_show", &SteamAchievements::maxDifficultLizzardBossKilled_},
    {"Hastur", "king_in_yellow", &SteamAchievements::maxDifficultHasturBossKilled_},
    {"Ananshi", "i_hate_spiders", &SteamAchievements::maxDifficultAnanshiBossKilled_},
    {"MG300P", "mechanical_horror", &SteamAchievements::maxDifficultMechanogolemBossKilled_},
    {"Destroyer 17", "devastator", &SteamAchievements::maxDifficultArmoredTankBossKilled_},
};

// The payload's type depends on the achievement; each handler that takes it checks the type
// itself, so a mismatched payload does not throw.
void SteamAchievements::OnAchievementUpdate(UpdateSteamAchievementsEventArgs* args) {
  if (!args) return;
  switch (args->achievement) {
    case Achievement::finishRoom: OnFinishRoom(args->data); break;
    case Achievement::reachBoss: OnReachBoss(args->data); break;
    case Achievement::killMob: OnKillMob(args->data); break;
    case Achievement::openItem: OnOpenItem(); break;
    case Achievement::killBoss: OnKillBoss(args->data); break;
    case Achievement::useRandomTrader: OnUseRandomTrader(); break;
    case Achievement::guildLevelUp: OnGuildLevelUp(); break;
    case Achievement::multiplayerGame: OnPlayMultiplayer(); break;
    case Achievement::finishLevel: OnFinishLevel(args->data); break;
    case Achievement::getSpellBook:
    case Achievement::getHealRune: break;  // these arrive through OnPickUp
  }
}

void SteamAchievements::OnCardsLoad(core::CardsEndLoadEventArgs*) {
  // Later card loads are ignored, so they cannot replace the running counters and flags with
  // stored values.
  if (isLoaded_) return;
  LoadAchievementsState();
  isLoaded_ = true;
}

void SteamAchievements::OnPickUp(PickUpEventArgs* args) {
  // Both effect fields start as null, so a null effect has to be turned away before the
  // comparisons or it could match one of them.
  if (!args || !args->gameEffect) return;
  if (args->gameEffect == healRuneEffect_) {
    OnGetHealRune();
  } else if (args->gameEffect == bookEffect_) {
    OnGetSpellBook();
  }
}

void SteamAchievements::OnSceneChange(const core::Untyped&) {
  // Counters are written again only when the active scene at the time of the event is "Generated".
  if (engine::SceneManager::Get().GetActiveScene().name != "Generated") return;
  SaveCounters();
}

void SteamAchievements::SaveCounters() const {
  NetworkPrefs::SetInt("mobsKilled", mobsKilled_);
  NetworkPrefs::SetInt("roomsCleared", roomsCleared_);
  NetworkPrefs::SetInt("booksGet", booksGet_);
  NetworkPrefs::SetInt("healRunesGet", healRunesGet_);
  NetworkPrefs::SetInt("oneShotKills", oneShotKills_);
}

// Overwrites flags and counters with the account's values; an id without a stored 1 gives false,
// and a missing counter gives 0.
void SteamAchievements::LoadAchievementsState() {
  for (const Flagged& f : kFlagged) this->*f.flag = IsAchievementAlreadyGet(f.id);
  for (const Named& n : kLevels) this->*n.flag = IsAchievementAlreadyGet(n.id);
  for (const Named& n : kMaxDifficultBosses) this->*n.flag = IsAchievementAlreadyGet(n.id);
  mobsKilled_ = NetworkPrefs::GetInt("mobsKilled", 0);
  roomsCleared_ = NetworkPrefs::GetInt("roomsCleared", 0);
  booksGet_ = NetworkPrefs::GetInt("booksGet", 0);
  healRunesGet_ = NetworkPrefs::GetInt("healRunesGet", 0);
  guildLevel_ = NetworkPrefs::GetInt("GuildLevel", 0);
  oneShotKills_ = NetworkPrefs::GetInt("oneShotKills", 0);
}

// Does not touch the member flag; callers keep it in step. StoreStats comes after SetAchievement
// so that the new unlock is part of what is stored, and the 1 written last is what
// IsAchievementAlreadyGet looks for.
void SteamAchievements::SetAchievement(const std::string& id) {
  services::DesktopStore& store = services::DesktopStore::Get();
  store.SetAchievement(id);
  store.StoreStats();
  NetworkPrefs::SetInt(id, 1);
}

// Asks the desktop store, while IsAchievementAlreadyGet asks the account's mirror.
bool SteamAchievements::IsAchievementOpen(const std::string& id) const {
  const bool open = services::DesktopStore::Get().GetAchievement(id);
  engine::Log::Info("[ACHIEVENETS] Achievement: " + id + " is " + (open ? "open" : "close"));
  return open;
}

bool SteamAchievements::IsAchievementAlreadyGet(const std::string& id) {
  return NetworkPrefs::GetInt(id, 0) == 1;
}

// Static, so it cannot use an instance's flags: it picks the three rows by their member pointers
// and looks up their ids in NetworkPrefs. It therefore works before any instance has loaded.
bool SteamAchievements::IsAnyOfFirstBossesReached() {
  for (const Flagged& f : kFlagged) {
    const bool firstBosses = f.flag == &SteamAchievements::isFirstBossReached_ ||
                             f.flag == &SteamAchievements::isSecondBossReached_ ||
                             f.flag == &SteamAchievements::isThirdBossReached_;
    if (firstBosses && IsAchievementAlreadyGet(f.id)) return true;
  }
  return false;
}

// Resets the desktop store only; the flags, counters and mirrored ids held on this side stay as
// they are.
void SteamAchievements::ResetStats() { services::DesktopStore::Get().ResetAllStats(); }

// Returns true only when the difficulty equals the maximum and the boss has a row. With the
// default of 8, "Hastur" at 8 unlocks king_in_yellow, while at 7 nothing happens.
bool SteamAchievements::TryGetAchieventOnMaxDifficult(const std::string& bossName, int difficult) {
  if (difficult != maxCitadelDifficult_) return false;
  for (const Named& n : kMaxDifficultBosses) {
    if (bossName == n.name) {
      SetAchievement(n.id);
      return true;
    }
  }
  return false;
}

// Repeated calls for a set flag cost nothing, which lets the handlers test thresholds with >= on
// every event.
void SteamAchievements::Unlock(bool SteamAchievements::*flag, const std::string& id) {
  if (this->*flag) return;
  this->*flag = true;
  SetAchievement(id);
}

void SteamAchievements::UnlockById(std::string_view id) {
  for (const Flagged& f : kFlagged) {
    if (id == f.id) return Unlock(f.flag, f.id);
  }
}

// Returns the value after the increment, so a stored 24 comes back as 25 and meets a threshold of
// 25 on that same event. A null key skips the save.
int SteamAchievements::Count(int SteamAchievements::*counter, const char* key) {
  const int value = ++(this->*counter);
  if (key) NetworkPrefs::SetInt(key, value);
  return value;
}

void SteamAchievements::OnFinishRoom(const core::Untyped& data) {
  const int cleared = Count(&SteamAchievements::roomsCleared_, "roomsCleared");
  // Using >= rather than == also unlocks when a loaded counter is already past the mark. At 100
  // both calls run, but guest_house is normally set and returns early.
  if (cleared >= 25) UnlockById("guest_house");
  if (cleared >= 100) UnlockById("dormitory");
  // The pointer form of any_cast yields null for another type, so a room without an int payload
  // still counts as cleared.
  if (const int* withoutDamage = std::any_cast<int>(&data); withoutDamage && *withoutDamage >= 8) {
    UnlockById("the_one");
  }
}

// The payload is the boss's ordinal as an int, counted from 1; other values unlock nothing.
void SteamAchievements::OnReachBoss(const core::Untyped& data) {
  const int* ordinal = std::any_cast<int>(&data);
  if (!ordinal) return;
  if (*ordinal == 1) UnlockById("lizardmen_crusher");
  if (*ordinal == 2) UnlockById("bug_crusher");
  if (*ordinal == 3) UnlockById("iron_crusher");
}

void SteamAchievements::OnKillMob(const core::Untyped& data) {
  const int killed = Count(&SteamAchievements::mobsKilled_, "mobsKilled");
  if (killed >= 100) UnlockById("horde");
  if (killed >= 500) UnlockById("zounds");
  // A true bool marks a one-shot kill, which raises its own counter on top of mobsKilled_. The
  // 20th such kill unlocks onepunchman.
  if (const bool* oneShot = std::any_cast<bool>(&data); oneShot && *oneShot) {
    if (Count(&SteamAchievements::oneShotKills_, "oneShotKills") >= 20) UnlockById("onepunchman");
  }
}

void SteamAchievements::OnKillBoss(const core::Untyped& data) {
  engine::Log::Info("On boss killed");
  const auto* values = std::any_cast<std::vector<int>>(&data);
  // The order is score, boss id, difficulty: {5, id, 8} is a five-star kill at difficulty 8. Any
  // other length is logged and dropped before an element is read.
  if (!values || values->size() != 3) {
    engine::Log::Error("Boss kill without score, boss id and difficulty");
    return;
  }
  const int score = (*values)[0];
  const int bossId = (*values)[1];
  const int difficult = (*values)[2];
  if (score == 5) UnlockById("super_star");
  // Without an atlas the name stays empty, matches no row and ends in the error at the bottom;
  // super_star has been handled by then.
  const heroes::AtlasController* atlas = engine::Singleton<heroes::AtlasController>::Get();
  const std::string bossName = atlas ? atlas->GetBossName(bossId) : std::string();
  engine::Log::Info(bossName);
  engine::Log::Info("difficult: " + std::to_string(difficult));
  for (const Named& n : kBossKills) {
    if (bossName != n.name) continue;
    // The ordinary kill is unlocked at any difficulty; the highest-difficulty one is tried
    // separately, so a single kill can earn both.
    Unlock(n.flag, n.id);
    const bool onMax = TryGetAchieventOnMaxDifficult(bossName, difficult);
    // A later kill at a lower difficulty keeps what was earned.
    for (const Named& m : kMaxDifficultBosses) {
      if (bossName == m.name) this->*m.flag = this->*m.flag || onMax;
    }
    // Leaves once the boss is found, so the error below is reached only for a name without a row.
    return;
  }
  engine::Log::Error("No achievement for boss " + bossName);
}

// Each event stands for one level, added to the level loaded from "GuildLevel": a loaded 9 becomes
// 10 and unlocks foreman.
void SteamAchievements::OnGuildLevelUp() {
  const int level = Count(&SteamAchievements::guildLevel_, nullptr);  // the guild progress owns "GuildLevel"
  if (level >= 10) UnlockById("foreman");
  if (level >= 20) UnlockById("master");
}

// The payload must hold a std::string; a string literal stored in the any would be a const char*
// and be ignored.
void SteamAchievements::OnFinishLevel(const core::Untyped& data) {
  if (const std::string* term = std::any_cast<std::string>(&data)) UpdateLevelAchievState(*term);
}

// Sets the flag itself because these ids are not in kFlagged and UnlockById would not find them.
// An unknown term changes nothing.
void SteamAchievements::UpdateLevelAchievState(std::string_view levelNameTerm) {
  for (const Named& n : kLevels) {
    if (levelNameTerm != n.name) continue;
    this->*n.flag = true;
    SetAchievement(n.id);
    return;
  }
}

void SteamAchievements::OnPlayMultiplayer() { UnlockById("the_fellowship_of_crushers"); }
void SteamAchievements::OnOpenItem() { UnlockById("treasure_hunter"); }
void SteamAchievements::OnUseRandomTrader() { UnlockById("donor_kebab"); }

void SteamAchievements::OnGetHealRune() {
  if (Count(&SteamAchievements::healRunesGet_, "healRunesGet") >= 20) UnlockById("honey_badger");
}

void SteamAchievements::OnGetSpellBook() {
  if (Count(&SteamAchievements::booksGet_, "booksGet") >= 10) UnlockById("bookworm");
}

// Answers from the flags in memory, so stored kills show up only after LoadAchievementsState has
// run.
bool SteamAchievements::IsMaxDifficultBossKilled(std::string_view bossName) const {
  for (const Named& n : kMaxDifficultBosses) {
    if (bossName == n.name) return this->*n.flag;
  }
  return false;
}

}  // namespace backend
