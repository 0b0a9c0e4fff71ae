/*
 * Books a boss kill and, for the last boss, wins the run. CountKill hands the spawner's number,
 * last-boss flag and template name to CountBossKill, which publishes the kill, records it in the
 * shared statics, and advances map, daily and season quests by game mode. Only then does CountKill
 * call Win and halt the local hero. Inside CountBossKill the world unlock has to stay last, since
 * the quest calls before it depend on the current world.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsManager.h"
#include "src/mobs/MobTemplates.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/BossSpawnerStatics.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/player/health/MobTag.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/QuestController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/RewardsTasks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"

namespace mobskills {

namespace {

using player::MobTag;
using progression::QuestController;
using progression::QuestType;
using progression::SeasonQuestType;
using run::GameModeType;

// The last stand's boss pays these event points; half again with the golden ticket.
constexpr int kLastStandWinPoints = 100;
constexpr int kLastStandGoldenWinPoints = 150;

// The first of the boss's tags found in this order names its season quest.
constexpr std::pair<MobTag, SeasonQuestType> kBossTagQuests[] = {
    {MobTag::cobold, SeasonQuestType::KillCoboldBoss},
    {MobTag::crab, SeasonQuestType::KillCrabBoss},
    {MobTag::ghost, SeasonQuestType::KillGhostBoss},
    {MobTag::golem, SeasonQuestType::KillGolemBoss},
    {MobTag::golemOneHand, SeasonQuestType::KillOneHandGolemBoss},
    {MobTag::mushroom, SeasonQuestType::KillMushroomBoss},
    {MobTag::spider, SeasonQuestType::KillSpiderBoss},
    {MobTag::wasp, SeasonQuestType::KillWaspBoss},
    {MobTag::barrel, SeasonQuestType::KillBarrelBoss},
    {MobTag::ent, SeasonQuestType::KillEntBoss},
    {MobTag::bug, SeasonQuestType::KillBugBoss},
    {MobTag::necro_ghost, SeasonQuestType::KillNecroGhostBoss},
    {MobTag::ice_golem, SeasonQuestType::KillIceGolemBoss},
    {MobTag::evil_book, SeasonQuestType::KillEvilBookBoss},
    {MobTag::elf_mage, SeasonQuestType::KillElfMageBoss},
};

// Modes without a daily boss quest, survival among them, give empty, which CountBossKill takes as
// nothing to add.
QuestType DailyBossQuest(GameModeType mode) {
  switch (mode) {
    case GameModeType::adventure: return QuestType::KillBosses;
    case GameModeType::hard: return QuestType::KillBossesHard;
    case GameModeType::expedition: return QuestType::KillBossesExpedition;
    case GameModeType::trials: return QuestType::KillBossesTrials;
    default: return QuestType::empty;
  }
}

// The adventure world is passed once every progress-pass task of the newest world is done.
void CheckWorldUnlock() {
  const int unlocked = core::WorldsData::GetWorldNumber();
  // Only a kill in the newest world can open the next. With world 3 unlocked, a boss killed in
  // world 2 changes nothing; one killed in world 3 with all tasks complete stores 4.
  if (unlocked != core::WorldsData::GetCurrentWorldNumber()) return;
  const progression::LevelRewardsController* rewards = progression::LevelRewardsController::Get();
  // An empty track would read as every world passed.
  if (!rewards || !rewards->isLoaded() || rewards->GetRewards().empty()) {
    engine::Log::Warning("BossSpawner: no progress pass to tell whether world " + std::to_string(unlocked) +
                         " is passed; it stays the last unlocked");
    return;
  }
  if (!rewards->IsAllMapsTaskComplete()) return;
  core::WorldsData::SetWorldNumber(unlocked + 1);
  core::WorldsData::SetCanSwitchToNextMap(1);
}

// Works with whatever is there: without a hero both lookups give null and nothing happens, and a
// missing arrow does not keep the animator from being reset.
void StopLocalHero() {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  // The run is won: the objective arrow has nothing left to point at.
  const auto* tasks = hero ? hero->GetComponent<progression::RewardsTasks>() : nullptr;
  if (engine::GameObject* arrow = tasks ? tasks->tutorialArrowObj() : nullptr) arrow->SetActive(false);
  player::PlayerAnimator* animator = hero ? player::PlayerAnimator::GetPlayerAnimator(hero) : nullptr;
  if (!animator) return;
  // Zeroes the movement blend and drops the cast flag, so the hero does not go on walking or
  // casting in place after the win.
  animator->MoveAnim(0.0f, 0.0f);
  if (engine::Animator* engineAnimator = animator->animator()) engineAnimator->SetBool("CastSpell", false);
}

// The last boss's quests and hard-mode progress.
void FinishMap(GameModeType mode) {
  if (mode == GameModeType::adventure) {
    QuestController::AddSeasonQuestProgress(SeasonQuestType::FinishMap, 1);
  } else if (mode == GameModeType::hard) {
    QuestController::AddSeasonQuestProgress(SeasonQuestType::FinishHardmodeMap, 1);
    const int hardMap = core::WorldsData::GetHardmodeMapNumber();
    // Moves on only from the furthest hard map. With hardMap 3, winning world 3 stores 4, while
    // winning world 2 again leaves 3.
    if (hardMap == core::WorldsData::GetCurrentWorldNumber()) core::WorldsData::SetHardmodeMapNumber(hardMap + 1);
  } else if (mode == GameModeType::survival) {
    // The last stand's boss: the streak's run is won and the win pays its points.
    const std::shared_ptr<events::GameEventChallengeData>& event = events::GameEventsManager::Get().currentEventData();
    if (event) event->winStreakGameState = events::WinStreakGameState::win;
    // The points are published with or without event data: 150 needs both the data and its golden
    // ticket flag, and anything else pays 100.
    core::GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Publish(
        event && event->isGolenTicketChoose ? kLastStandGoldenWinPoints : kLastStandWinPoints);
  } else if (mode == GameModeType::expedition) {
    // The analytics values are read after AddDungeonNumber has run, so keep this order or the
    // reported stage may change. The event is sent even when there is no controller.
    if (modes::ExpeditionController* expedition = modes::ExpeditionController::Get()) expedition->AddDungeonNumber();
    backend::GameAnalytics::CustomEvent(
        "ExpeditionLevelFinish", {{"expedition_number", modes::ExpeditionController::GetExpeditionNumber()},
                                  {"expedition_stage", modes::ExpeditionController::GetDungeonNumber()}});
  }
}

// The season quest of the boss's kind.
void AddKillBossQuestProgress(const std::string& boss) {
  const std::vector<MobTag> tags = mobs::MobTemplates::Get().Find(boss).tags;
  // One kill advances at most one kind quest. A boss tagged both golem and ice_golem counts as
  // KillGolemBoss, because golem stands earlier in the table; a boss with none of these tags adds
  // nothing here.
  for (const auto& [tag, quest] : kBossTagQuests) {
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) continue;
    QuestController::AddSeasonQuestProgress(quest, 1);
    return;
  }
}

}  // namespace

void BossSpawner::CountKill() {
  // The kill is booked before Win, so quests and unlocks are settled while the run is still going.
  // In trials the map-complete event also goes out ahead of Win.
  CountBossKill(number_, isLastBoss_, boss_);
  if (isLastBoss_) {
    if (run::GameModeController::gameMode() == GameModeType::trials) {
      core::GlobalEventManager::Get().GetEvent<modes::OnTrialsMapCompleteEvent>().Publish();
    }
    run::GameManager::Get().Win();
    StopLocalHero();
  }
}

// Works from its arguments and the shared statics, not from the spawner's own fields. Each call
// publishes the event and advances the quests, so call it once per kill.
void BossSpawner::CountBossKill(int number, bool isLastBoss, const std::string& bossTemplate) {
  core::GlobalEventManager::Get().GetEvent<OnKillBossEvent>().Publish(number);
  std::vector<int>& killed = Statics().killedBosses;
  // Keeps the shared list free of duplicates: killing number 2 twice lists it once, though the
  // quests below count both kills.
  if (std::find(killed.begin(), killed.end(), number) == killed.end()) killed.push_back(number);
  const GameModeType mode = run::GameModeController::gameMode();
  if (isLastBoss) {
    FinishMap(mode);
  } else if (core::WorldsData::GetWorldNumber() == 0 && number == 2 &&
             backend::NetworkPrefs::GetInt("IsNotNewbie", 0) == 0) {
    backend::NetworkPrefs::SetInt("IsNotNewbie", 1);
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    // The flag is stored before the hero's health refreshes its newbie state; without a hero the
    // flag is still kept.
    if (auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr) health->UpdateNewbieState();
  }
  if (const QuestType daily = DailyBossQuest(mode); daily != QuestType::empty) QuestController::AddProgress(daily, 1);
  // Counted in every mode, including those without a daily quest; the quest for the boss's kind
  // comes on top of it.
  QuestController::AddSeasonQuestProgress(SeasonQuestType::KillBosses, 1);
  AddKillBossQuestProgress(bossTemplate);
  // After the quests: opening the next world moves the current world on, and the quests of the
  // world just passed would no longer take this kill.
  if (mode == GameModeType::adventure) CheckWorldUnlock();
}

}  // namespace mobskills
