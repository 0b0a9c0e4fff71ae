/*
 * Ties the names used in the behaviour tree files to the task classes that carry them out, and
 * builds the path of the tree file for a behaviour number. Registration has to come first, since a
 * tree refers to its tasks by these names. Nothing is kept here: the names live in the engine's
 * task registry, which is also what tells whether the work has been done. A new bot task needs its
 * header included above and one line in Register.
 */
#include "src/bots/BotTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "src/bots/tasks/ApplyBotExperience.h"
#include "src/bots/tasks/BotAdsDelay.h"
#include "src/bots/tasks/BotApplyGirl.h"
#include "src/bots/tasks/BotApplyJinn.h"
#include "src/bots/tasks/BotApplyLevelUpPerks.h"
#include "src/bots/tasks/BotCheckObstacles.h"
#include "src/bots/tasks/BotDelay.h"
#include "src/bots/tasks/BotGetActiveSpawner.h"
#include "src/bots/tasks/BotGetBossPoint.h"
#include "src/bots/tasks/BotGetBossVisibleTarget.h"
#include "src/bots/tasks/BotGetGirlPoint.h"
#include "src/bots/tasks/BotGetJinnPoint.h"
#include "src/bots/tasks/BotGetLastBossDoorPosition.h"
#include "src/bots/tasks/BotGetLeadHero.h"
#include "src/bots/tasks/BotGetNearestBossTarget.h"
#include "src/bots/tasks/BotGetPointToNearestEnemy.h"
#include "src/bots/tasks/BotGetSafeMovePoint.h"
#include "src/bots/tasks/BotGetWaitingRoomPoint.h"
#include "src/bots/tasks/BotResetNearestFittedSpawner.h"
#include "src/bots/tasks/BotRespawn.h"
#include "src/bots/tasks/BotSetBossPoint.h"
#include "src/bots/tasks/BotSetOnJinn.h"
#include "src/bots/tasks/BotStartAttack.h"
#include "src/bots/tasks/BotStop.h"
#include "src/bots/tasks/BotStopAttack.h"
#include "src/bots/tasks/BotTryGetBossSpawner.h"
#include "src/bots/tasks/BotTryGetGirl.h"
#include "src/bots/tasks/BotTryGetJinn.h"
#include "src/bots/tasks/CanBotRespawn.h"
#include "src/bots/tasks/CheckBotAndBossStates.h"
#include "src/bots/tasks/DestroyBot.h"
#include "src/bots/tasks/GetBotMovePoint.h"
#include "src/bots/tasks/GetBotNearestEnemy.h"
#include "src/bots/tasks/GetBotTarget.h"
#include "src/bots/tasks/HasBotActiveSpawner.h"
#include "src/bots/tasks/HasBotTarget.h"
#include "src/bots/tasks/IsBotBossOnCD.h"
#include "src/bots/tasks/IsBotBossOnCombat.h"
#include "src/bots/tasks/IsBotDead.h"
#include "src/bots/tasks/IsBotFinishLastBoss.h"
#include "src/bots/tasks/IsBotInBossFight.h"
#include "src/bots/tasks/IsBotLevelUp.h"
#include "src/bots/tasks/IsBotMaxLevel.h"
#include "src/bots/tasks/IsBotNearEnemy.h"
#include "src/bots/tasks/IsBotVisitGirl.h"
#include "src/bots/tasks/SetBotHeroSkin.h"

namespace bots {

// Each line pairs a class with a text, and the text is what a tree file must spell. The two are
// equal for the tasks below, but only the text matters to the trees: a class can be renamed freely
// while its text stays, whereas changing the text means changing the tree files that use it.
void BotTasks::Register() {
  // One name answers for the whole set, so a second bot finds BotStop present and leaves at once.
  // This holds as long as BotStop is registered nowhere but in this list; if it were entered
  // earlier from elsewhere, the other tasks would be passed over. Removing or renaming BotStop
  // means choosing another name for this test too.
  if (engine::bt::TaskRegistry::Has("BotStop")) return;
  // The lines run in alphabetical order of the names, which makes a missing or doubled task easy
  // to spot. Nothing in the list depends on the order, because no line uses what another has
  // registered.
  engine::bt::TaskRegistry::Register<ApplyBotExperience>("ApplyBotExperience");
  engine::bt::TaskRegistry::Register<BotAdsDelay>("BotAdsDelay");
  engine::bt::TaskRegistry::Register<BotApplyGirl>("BotApplyGirl");
  engine::bt::TaskRegistry::Register<BotApplyJinn>("BotApplyJinn");
  engine::bt::TaskRegistry::Register<BotApplyLevelUpPerks>("BotApplyLevelUpPerks");
  engine::bt::TaskRegistry::Register<BotCheckObstacles>("BotCheckObstacles");
  engine::bt::TaskRegistry::Register<BotDelay>("BotDelay");
  engine::bt::TaskRegistry::Register<BotGetActiveSpawner>("BotGetActiveSpawner");
  engine::bt::TaskRegistry::Register<BotGetBossPoint>("BotGetBossPoint");
  engine::bt::TaskRegistry::Register<BotGetBossVisibleTarget>("BotGetBossVisibleTarget");
  engine::bt::TaskRegistry::Register<BotGetGirlPoint>("BotGetGirlPoint");
  engine::bt::TaskRegistry::Register<BotGetJinnPoint>("BotGetJinnPoint");
  engine::bt::TaskRegistry::Register<BotGetLastBossDoorPosition>("BotGetLastBossDoorPosition");
  engine::bt::TaskRegistry::Register<BotGetLeadHero>("BotGetLeadHero");
  engine::bt::TaskRegistry::Register<BotGetNearestBossTarget>("BotGetNearestBossTarget");
  engine::bt::TaskRegistry::Register<BotGetPointToNearestEnemy>("BotGetPointToNearestEnemy");
  engine::bt::TaskRegistry::Register<BotGetSafeMovePoint>("BotGetSafeMovePoint");
  engine::bt::TaskRegistry::Register<BotGetWaitingRoomPoint>("BotGetWaitingRoomPoint");
  engine::bt::TaskRegistry::Register<BotResetNearestFittedSpawner>("BotResetNearestFittedSpawner");
  engine::bt::TaskRegistry::Register<BotRespawn>("BotRespawn");
  engine::bt::TaskRegistry::Register<BotSetBossPoint>("BotSetBossPoint");
  engine::bt::TaskRegistry::Register<BotSetOnJinn>("BotSetOnJinn");
  engine::bt::TaskRegistry::Register<BotStartAttack>("BotStartAttack");
  engine::bt::TaskRegistry::Register<BotStop>("BotStop");
  engine::bt::TaskRegistry::Register<BotStopAttack>("BotStopAttack");
  engine::bt::TaskRegistry::Register<BotTryGetBossSpawner>("BotTryGetBossSpawner");
  engine::bt::TaskRegistry::Register<BotTryGetGirl>("BotTryGetGirl");
  engine::bt::TaskRegistry::Register<BotTryGetJinn>("BotTryGetJinn");
  engine::bt::TaskRegistry::Register<CanBotRespawn>("CanBotRespawn");
  engine::bt::TaskRegistry::Register<CheckBotAndBossStates>("CheckBotAndBossStates");
  engine::bt::TaskRegistry::Register<DestroyBot>("DestroyBot");
  engine::bt::TaskRegistry::Register<GetBotMovePoint>("GetBotMovePoint");
  engine::bt::TaskRegistry::Register<GetBotNearestEnemy>("GetBotNearestEnemy");
  engine::bt::TaskRegistry::Register<GetBotTarget>("GetBotTarget");
  engine::bt::TaskRegistry::Register<HasBotActiveSpawner>("HasBotActiveSpawner");
  engine::bt::TaskRegistry::Register<HasBotTarget>("HasBotTarget");
  engine::bt::TaskRegistry::Register<IsBotBossOnCD>("IsBotBossOnCD");
  engine::bt::TaskRegistry::Register<IsBotBossOnCombat>("IsBotBossOnCombat");
  engine::bt::TaskRegistry::Register<IsBotDead>("IsBotDead");
  engine::bt::TaskRegistry::Register<IsBotFinishLastBoss>("IsBotFinishLastBoss");
  engine::bt::TaskRegistry::Register<IsBotInBossFight>("IsBotInBossFight");
  engine::bt::TaskRegistry::Register<IsBotLevelUp>("IsBotLevelUp");
  engine::bt::TaskRegistry::Register<IsBotMaxLevel>("IsBotMaxLevel");
  engine::bt::TaskRegistry::Register<IsBotNearEnemy>("IsBotNearEnemy");
  engine::bt::TaskRegistry::Register<IsBotVisitGirl>("IsBotVisitGirl");
  engine::bt::TaskRegistry::Register<SetBotHeroSkin>("SetBotHeroSkin");
}

// Behaviour 3 gives "bots/trees/Behavior3.json". The number is neither checked nor padded, and the
// file is not looked for here, so the caller must pass a behaviour that has a tree.
std::string BotTasks::TreeFile(int behavior) { return "bots/trees/Behavior" + std::to_string(behavior) + ".json"; }

}  // namespace bots
