/*
 * Runs the progress pass: it builds the reward track from the table and the stored values, then
 * moves its entries along as tasks finish and rewards are collected. For ordinary tasks a missing
 * key means unfinished, 0 means finished with the reward waiting, and 1 means collected. Init
 * subscribes to the events, the A/B tests' readiness builds the track, and task completion and
 * collection then write the store and adjust the entries in memory. Table order matters, since an
 * entry is current only once everything before it is done. The premium side is kept apart, in one
 * document rewritten as a whole.
 */
#include "src/progression/LevelRewardsController.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/ObjectiveDoneAnim.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/perks/GameEffectsMap.h"
#include "src/progression/QuestController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/PremiumProgressDocument.h"
#include "src/progression/progresspass/PremiumProgressPassBuyWindow.h"
#include "src/progression/progresspass/PremiumRewardGrant.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/HardModeController.h"
#include "src/shop/BuyProgressPassTransaction.h"

namespace progression {
namespace {

using backend::NetworkPrefs;
using TaskType = core::Task::TaskType;

std::string Key(int ID) { return core::RewardsTable::GetPrefix() + std::to_string(ID); }

// Only ever raises the world number, so repeating an old reward is harmless to it: with world 3
// open, a reward for world 2 leaves 3, selects it as the current world and sends no event. The
// event comes last, when the numbers and the mode are already set for its listeners.
void OpenWorld(const core::ProgressReward& reward) {
  const bool opened = core::WorldsData::GetWorldNumber() < reward.worldNum;
  if (opened) core::WorldsData::SetWorldNumber(reward.worldNum);
  core::WorldsData::SetCurrentWorldNumber(core::WorldsData::GetWorldNumber());
  run::GameModeController::SetDefaultAdventureMode();
  if (opened) core::GlobalEventManager::Get().GetEvent<progression::OnWorldChangedEvent>().Publish(reward.worldNum);
}

// What a collected reward opened is opened again at every load.
void ReapplyUnlock(const core::ProgressReward& reward) {
  // Modes and quests are unlocked only if they are still locked, so repeating this at each load
  // doesn't unlock them twice. Reward types without a case have nothing to open again.
  switch (reward.rewardType) {
    case core::ProgressRewardType::newMap:
      LevelRewardsController::UnlockWorldPerks(reward.worldNum);
      OpenWorld(reward);
      break;
    case core::ProgressRewardType::gameMode:
      if (reward.modeType == static_cast<int>(run::GameModeType::hard) && !run::HardModeController::IsUnlock()) {
        run::HardModeController::UnlockMode();
      }
      if (reward.modeType == static_cast<int>(run::GameModeType::expedition) && !modes::ExpeditionController::isUnlock()) {
        modes::ExpeditionController::UnlockMode();
      }
      // One reward of this type opens two things, the heroic challenge and the time mode, each
      // checked on its own. The challenge is skipped while its event object doesn't exist.
      if (reward.modeType == static_cast<int>(run::GameModeType::time)) {
        eventmodes::HeroicChallengeGameEvent* heroic = eventmodes::HeroicChallengeGameEvent::Get();
        if (heroic && !heroic->IsUnlocked()) heroic->UnlockMode();
        if (!modes::TimeModeController::isUnlock()) modes::TimeModeController::UnlockMode();
      }
      if (reward.modeType == static_cast<int>(run::GameModeType::survival)) {
        eventmodes::LastStandGameEvent* lastStand = eventmodes::LastStandGameEvent::Get();
        if (lastStand && !lastStand->IsUnlocked()) lastStand->UnlockMode();
      }
      break;
    case core::ProgressRewardType::quests:
      if (!QuestController::IsUnlock()) QuestController::UnlockQuests();
      break;
    case core::ProgressRewardType::hero:
      if (heroes::HeroesController* roster = heroes::HeroesController::Get()) {
        roster->CheckHeroControllerAndOpenHero(reward.heroName);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// The world is an index into the worlds list; one outside it is ignored. Unreadable world data is
// logged and not passed on, so a track being built carries on without the perks.
void LevelRewardsController::UnlockWorldPerks(int world) {
  try {
    const auto& worlds = core::WorldsData::Get().worlds;
    if (world < 0 || world >= static_cast<int>(worlds.size())) return;
    for (const core::LevelUpEffect& perk : worlds[static_cast<std::size_t>(world)].perks) {
      if (perk.stats) core::GameEffectsMap::UnlockEffect(perk.stats->effectName);
    }
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Progress pass: the worlds are not read; no perks unlocked: ") + error.what());
  }
}

LevelRewardsController* LevelRewardsController::Get() { return engine::Singleton<LevelRewardsController>::Get(); }

LevelRewardsController::LevelRewardsController() = default;
LevelRewardsController::~LevelRewardsController() = default;

void LevelRewardsController::Init() {
  // Set before the guard: a repeated call registers this instance again but doesn't subscribe
  // twice, which would handle each event twice.
  engine::Singleton<LevelRewardsController>::Remembered() = this;
  if (isInited_) return;
  isInited_ = true;
  subs_.Add<OnPremiumPassBuyButtonClickEvent>(this, &LevelRewardsController::OnPremiumPassBuyButtonClick);
  subs_.Add<backend::OnABTestsReadyEvent>(this, &LevelRewardsController::OnABTestsReady);
  subs_.Add<GetRewardEvent>(this, &LevelRewardsController::OnRewardGetted);
  subs_.Add<GetPremiumRewardEvent>(this, &LevelRewardsController::OnGetPremiumRewardClick);
  subs_.Add<backend::OnChooseOldSaveEvent>(this, &LevelRewardsController::OnChooseOldSave);
  subs_.Add<OnPremiumProgressPassBuyWindowAppearEvent>(this, &LevelRewardsController::OnBuyWindowAppear);
  subs_.Add<OnPremiumPassOpenPurchaceWindowClickEvent>(this, &LevelRewardsController::ShowBuyWindow);
  subs_.Add<OnLockedPremiumRewardClickEvent>(this, &LevelRewardsController::ShowBuyWindow);
  // A table already set is kept. If reading fails the pointer stays null, and LoadRewards then
  // builds nothing.
  if (!rewardsTable_) {
    try {
      rewardsTable_ = &core::RewardsTable::Get();
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Progress pass: the rewards table is not read; the track stays empty: ") + error.what());
    }
  }
}

void LevelRewardsController::SetTestConfig() { engine::Log::Info("level rewards set test"); }

void LevelRewardsController::OnABTestsReady() {
  engine::Log::Info("level rewards OnABTestsReady");
  LoadRewards();
}

// Drops the track so that the next LoadRewards builds it from the store again. Until then
// SetCompleteTask refuses tasks.
void LevelRewardsController::OnChooseOldSave() {
  levelsRewardsData_.clear();
  isLoaded_ = false;
}

void LevelRewardsController::LoadRewards() {
  // A built track is kept, since rebuilding would invalidate pointers to its entries. An empty one
  // is tried again.
  if (isLoaded_ && !levelsRewardsData_.empty()) return;
  levelsRewardsData_.clear();
  // Set even when there is no table, so finished tasks can still be recorded in the store.
  isLoaded_ = true;
  if (!rewardsTable_) return;
  const PremiumProgressDocument premium = PremiumProgressDocument::Stored();
  isPremium_ = premium.isPremium;
  // The state carried from entry to entry. Ordinary tasks stored as 1, 0, 0 become done, current
  // and canGet; 1 followed by two missing keys gives done and next, and the last keeps its default
  // state.
  LevelRewardState running = LevelRewardState::notReached;
  // A done entry after one still to collect leaves the running state: current needs every earlier entry done.
  bool allDone = true;
  const auto doneEntry = [&](LevelRewardData& entry) {
    entry.state = LevelRewardState::done;
    if (allDone) running = LevelRewardState::done;
  };
  for (const core::WorldReward& world : rewardsTable_->worldsRewards) {
    LevelRewardsData& track = levelsRewardsData_.emplace_back();
    for (std::size_t i = 0; i < world.rewards.size(); ++i) {
      const core::ProgressReward& reward = world.rewards[i];
      LevelRewardData& entry = track.rewardsData.emplace_back();
      // Entries point into the table and don't copy it, so the table must outlive the track.
      // OnRewardGetted finds its entry by this same address.
      entry.reward = &reward;
      // Free and premium rewards are paired by position, so the table needs a premium reward for
      // each free one. Collected premium rewards are recorded under the free reward's ID.
      entry.premiumReward.reward = &world.premiumRewards[i];
      entry.premiumReward.isCollected = std::find(premium.collectedRewards.begin(), premium.collectedRewards.end(),
                                                  reward.ID) != premium.collectedRewards.end();
      const std::string key = Key(reward.ID);
      const TaskType task = reward.task.taskType;
      if (NetworkPrefs::HasKey(key)) {
        const int value = NetworkPrefs::GetInt(key);
        // For these two task types the key's presence is enough; its value isn't looked at.
        if (task == TaskType::empty || task == TaskType::heroLevel) {
          doneEntry(entry);
        } else if (value == 1) {
          doneEntry(entry);
          ReapplyUnlock(reward);
        } else if (value == 0 && running == LevelRewardState::done) {
          // A new map right after a collected reward opens at once.
          if (reward.rewardType == core::ProgressRewardType::newMap) {
            // Opening also stores 1, so the next load sees the map as collected. The carried state
            // stays done, and a waiting reward right after the map can become current in this same
            // pass.
            entry.state = LevelRewardState::done;
            NetworkPrefs::SetInt(key, 1);
            OpenWorld(reward);
            LevelRewardsController::UnlockWorldPerks(reward.worldNum);
          } else {
            entry.state = LevelRewardState::current;
          }
          running = entry.state;
        } else if (value == 0) {
          // The task is finished but something before it still has to be collected.
          entry.state = LevelRewardState::canGet;
          running = entry.state;
        }
      } else if (task == TaskType::empty) {
        doneEntry(entry);
      } else if (running == LevelRewardState::next) {
        running = LevelRewardState::notReached;
      } else if (running == LevelRewardState::done) {
        // The first unfinished task after a done entry is the one to show as next; the branch
        // above ends that run, so the entry after it isn't next as well.
        entry.state = LevelRewardState::next;
        running = entry.state;
      }
      // Must follow the branches above, as it reads the entry's final state for the entries after
      // it.
      allDone = allDone && entry.state == LevelRewardState::done;
    }
  }
}

// Closes the hero level tasks of one world in the store and in memory, with nothing left to
// collect. SetCompleteTask calls it when a boss task finishes; a world outside the track is
// ignored.
void LevelRewardsController::CompleteHeroLevelTasks(int world) {
  if (world < 0 || world >= static_cast<int>(levelsRewardsData_.size())) return;
  for (LevelRewardData& entry : levelsRewardsData_[static_cast<std::size_t>(world)].rewardsData) {
    if (entry.reward->task.taskType == TaskType::heroLevel && entry.state != LevelRewardState::done) {
      NetworkPrefs::SetInt(Key(entry.reward->ID), 1);
      entry.state = LevelRewardState::done;
    }
  }
}

// Records a finished task, in adventure mode only. A negative bossNum stores 1, collected at once;
// any other stores 0, so the reward waits and the banner is told what to show.
void LevelRewardsController::SetCompleteTask(int ID, int bossNum) {
  if (run::GameModeController::gameMode() != run::GameModeType::adventure) return;
  // Checked before anything is written, so a refused task leaves no key behind.
  if (!isLoaded_) {
    engine::Log::Error("Progress pass: task " + std::to_string(ID) + " before the track is built; not recorded");
    return;
  }
  const std::string key = Key(ID);
  const int world = core::WorldsData::GetCurrentWorldNumber();
  const auto markDoneInWorld = [&] {
    if (world < 0 || world >= static_cast<int>(levelsRewardsData_.size())) return;
    for (LevelRewardData& entry : levelsRewardsData_[static_cast<std::size_t>(world)].rewardsData) {
      if (entry.reward->ID == ID) entry.state = LevelRewardState::done;
    }
  };
  // A task recorded before sends no second event. Without a boss a waiting 0 is raised to 1; with
  // one, only the world's hero level tasks are brought up to date.
  if (NetworkPrefs::HasKey(key)) {
    if (bossNum < 0) {
      if (NetworkPrefs::GetInt(key) == 0) {
        NetworkPrefs::SetInt(key, 1);
        markDoneInWorld();
      }
    } else {
      CompleteHeroLevelTasks(world);
    }
    return;
  }
  if (bossNum < 0) {
    NetworkPrefs::SetInt(key, 1);
    markDoneInWorld();
  } else {
    NetworkPrefs::SetInt(key, 0);
    CompleteHeroLevelTasks(world);
    // The boss's loot shows what the task unlocked.
    if (hud::ObjectiveDoneAnim* banner = hud::ObjectiveDoneAnim::Get()) {
      banner->SetRewardID(ID);
      banner->SetBossNum(bossNum);
    }
  }
  // Sent once the store holds the task, but before the loop below settles the entry's state.
  core::GlobalEventManager::Get().GetEvent<OnTaskCompleteEvent>().Publish(key);

  // Current only when every earlier entry is collected, not only the one before.
  bool earlierDone = true;
  // Walks the worlds in track order, gathering whether everything before the entry is done. After
  // done and canGet, a newly finished third entry becomes canGet; after two done entries it
  // becomes current, unless it closes the track.
  for (std::size_t w = 0; w < levelsRewardsData_.size(); ++w) {
    auto& entries = levelsRewardsData_[w].rewardsData;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      LevelRewardData& entry = entries[i];
      if (entry.reward->ID != ID) {
        earlierDone = earlierDone && entry.state == LevelRewardState::done;
        continue;
      }
      const bool lastOfTrack = w + 1 == levelsRewardsData_.size() && i + 1 == entries.size();
      if (entry.reward->task.taskType == TaskType::heroLevel) {
        entry.state = LevelRewardState::done;
      } else if (!earlierDone) {
        entry.state = LevelRewardState::canGet;
      } else if (lastOfTrack) {
        // Nothing follows to collect it from: it is collected now, and stays so at the next load.
        entry.state = LevelRewardState::done;
        NetworkPrefs::SetInt(key, 1);
      } else {
        entry.state = LevelRewardState::current;
      }
      return;
    }
  }
}

LevelRewardData* LevelRewardsController::NextNotDone(std::size_t world, std::size_t index) {
  // Entries already done (hero levels reached meanwhile) keep their state.
  for (std::size_t w = world; w < levelsRewardsData_.size(); ++w) {
    auto& entries = levelsRewardsData_[w].rewardsData;
    // Starts after the given entry in its own world and at the first entry in later worlds. The
    // returned pointer leads into the track and is good only until the track is rebuilt.
    for (std::size_t i = w == world ? index + 1 : 0; i < entries.size(); ++i) {
      if (entries[i].state != LevelRewardState::done) return &entries[i];
    }
  }
  return nullptr;
}

// Marks a reward as collected and passes the turn to the next open entry. The reward must be the
// table's own object, since entries are matched by address; an equal copy would be logged as not
// on the track.
void LevelRewardsController::OnRewardGetted(const core::ProgressReward* const& reward) {
  if (!reward) return;
  for (std::size_t w = 0; w < levelsRewardsData_.size(); ++w) {
    auto& entries = levelsRewardsData_[w].rewardsData;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      LevelRewardData& entry = entries[i];
      if (entry.reward != reward) continue;
      // Refuses entries whose task is unfinished and those already done, so a repeated event can't
      // move the track on twice.
      if (entry.state != LevelRewardState::canGet && entry.state != LevelRewardState::current) {
        engine::Log::Error("Progress pass: reward " + std::to_string(reward->ID) + " is not ready to collect; not recorded");
        return;
      }
      NetworkPrefs::SetInt(Key(reward->ID), 1);
      entry.state = LevelRewardState::done;
      LevelRewardData* following = NextNotDone(w, i);
      if (!following) return;
      // If the following task is already finished its reward is now the one to collect: canGet
      // becomes current. Otherwise it is shown as the next task to do.
      following->state = following->state == LevelRewardState::canGet ? LevelRewardState::current : LevelRewardState::next;
      core::GlobalEventManager::Get().GetEvent<OnLevelsRewardsChangeEvent>().Publish(true);
      return;
    }
  }
  engine::Log::Error("Progress pass: reward " + std::to_string(reward->ID) + " is not on the track");
}

// Rebuilds the whole document from the track, so the track must be loaded first: from an empty one
// the list of collected rewards would be stored empty. Its caller has just found an entry, which
// ensures that.
void LevelRewardsController::SavePremiumData() const {
  PremiumProgressDocument doc;
  doc.isPremium = isPremium_;
  for (const LevelRewardsData& world : levelsRewardsData_) {
    for (const LevelRewardData& entry : world.rewardsData) {
      if (entry.premiumReward.isCollected) doc.collectedRewards.push_back(entry.reward->ID);
    }
  }
  NetworkPrefs::SetString(PremiumProgressDocument::key, doc.Write());
}

// Without the premium pass a click leads to the offer and grants nothing. With it, a reward is
// granted once, and a later click on it returns early.
void LevelRewardsController::OnGetPremiumRewardClick(const core::ProgressReward* const& reward) {
  if (!isPremium_) {
    ShowBuyWindow();
    return;
  }
  for (LevelRewardsData& world : levelsRewardsData_) {
    for (LevelRewardData& entry : world.rewardsData) {
      if (entry.reward != reward) continue;
      if (entry.premiumReward.isCollected) return;
      // Marked before the grant, so the same event raised while granting finds it collected. The
      // listeners are told last, after the document is stored.
      entry.premiumReward.isCollected = true;
      GrantPremiumReward(*entry.premiumReward.reward);
      SavePremiumData();
      core::GlobalEventManager::Get().GetEvent<OnPremiumRewardsChangeEvent>().Publish();
      return;
    }
  }
}

void LevelRewardsController::OnPremiumPassBuyButtonClick() {
  // Kept in a member so that the purchase outlives this call; a new click replaces the former
  // transaction. The first callback only logs, and the second turns premium on before telling the
  // listeners, so they already read the new state.
  transaction_ = std::make_unique<shop::BuyProgressPassTransaction>(
      [] { engine::Log::Info("Progress pass: the premium pass was not bought"); },
      [this] {
        isPremium_ = true;
        core::GlobalEventManager::Get().GetEvent<OnLevelsRewardsChangeEvent>().Publish(false);
        if (PremiumProgressPassBuyWindow* window = buyWindow_.get()) window->Hide();
      });
  transaction_->StartTransaction();
}

// Remembers the window when it announces itself; ShowBuyWindow has nothing to open before that.
// Its contents come from the table, not from the track, so they don't wait for LoadRewards.
void LevelRewardsController::OnBuyWindowAppear(PremiumProgressPassBuyWindow* const& window) {
  buyWindow_ = window;
  if (window && rewardsTable_) window->UpdateUI(rewardsTable_->worldsRewards);
}

// Does nothing once the premium pass is owned, so callers needn't check first.
void LevelRewardsController::ShowBuyWindow() {
  if (isPremium_) return;
  if (PremiumProgressPassBuyWindow* window = buyWindow_.get()) {
    window->Show();
  } else {
    engine::Log::Error("Progress pass: the premium pass is offered before its window started");
  }
}

// Works on the highest open world, not the selected one, and overwrites its entries whatever their
// state: hero level tasks become done with 1, the others canGet with 0. The world number then
// rises by one, from 2 to 3 for example, even if the track has no such world, and no event is sent
// from here.
void LevelRewardsController::CompleteCurrentMapTasks() {
  const int world = core::WorldsData::GetWorldNumber();
  if (world >= 0 && world < static_cast<int>(levelsRewardsData_.size())) {
    for (LevelRewardData& entry : levelsRewardsData_[static_cast<std::size_t>(world)].rewardsData) {
      const bool heroLevel = entry.reward->task.taskType == core::Task::TaskType::heroLevel;
      NetworkPrefs::SetInt(Key(entry.reward->ID), heroLevel ? 1 : 0);
      entry.state = heroLevel ? LevelRewardState::done : LevelRewardState::canGet;
    }
  }
  core::WorldsData::SetWorldNumber(world + 1);
}

}  // namespace progression
