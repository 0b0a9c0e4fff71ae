/*
 * Fills the behaviour-tree registry with pairs of a C++ type and a string key. Two forms occur: a
 * task class registered directly, and a wrapper template (CastSkill, CastSkillUntilDone,
 * CastSkillAtPoint or BossCall) closed over a type and one of its methods. There are no branches
 * and no state kept here, so one call files everything, the pets' tasks first. It has to run
 * before a task is asked for by name. Types and methods are checked by the compiler but strings
 * are not, so a mistyped key goes unnoticed until something looks for the right one.
 */
#include "src/mobai/MobTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "src/effects/pets/PetTasks.h"
#include "src/mobai/conditions/CheckAction.h"
#include "src/mobai/conditions/CheckCD.h"
#include "src/mobai/conditions/CheckCdAndTarget.h"
#include "src/mobai/conditions/CheckHealth.h"
#include "src/mobai/conditions/DamagedEvent.h"
#include "src/mobai/conditions/InRange.h"
#include "src/mobai/conditions/InRangeAndVisible.h"
#include "src/mobai/conditions/IsArmorState.h"
#include "src/mobai/conditions/IsArmoredBeetleTaunted.h"
#include "src/mobai/conditions/IsBossMob.h"
#include "src/mobai/conditions/IsCanKillManually.h"
#include "src/mobai/conditions/IsCutscene.h"
#include "src/mobai/conditions/IsDead.h"
#include "src/mobai/conditions/IsDespawnAfterReturn.h"
#include "src/mobai/conditions/IsFeared.h"
#include "src/mobai/conditions/IsInAgroRange.h"
#include "src/mobai/conditions/IsActiveMobsOnBoss.h"
#include "src/mobai/conditions/IsInPursuitRange.h"
#include "src/mobai/conditions/IsMaximumMobsInRoom.h"
#include "src/mobai/conditions/IsOwnerTargetChange.h"
#include "src/mobai/phase/BossAppear.h"
#include "src/mobai/phase/BossWaitForKillAllMobs.h"
#include "src/mobai/phase/ChestPhase.h"
#include "src/mobai/conditions/IsMaster.h"
#include "src/mobai/conditions/IsMaxMobsSpawned.h"
#include "src/mobai/conditions/IsSandWizardBatsAlive.h"
#include "src/mobai/conditions/IsMobInCombat.h"
#include "src/mobai/conditions/IsNearPoint.h"
#include "src/mobai/conditions/IsNoBlockage.h"
#include "src/mobai/conditions/IsNoTarget.h"
#include "src/mobai/conditions/IsNotStuned.h"
#include "src/mobai/conditions/IsOneOfSkillsReady.h"
#include "src/mobai/conditions/IsResurectable.h"
#include "src/mobai/conditions/IsRunOnPlace.h"
#include "src/mobai/conditions/IsSkillInRange.h"
#include "src/mobai/conditions/IsSkillOnCd.h"
#include "src/mobai/conditions/IsSurvivalMode.h"
#include "src/mobai/conditions/IsTargetDead.h"
#include "src/mobai/conditions/IsTargetOnBoss.h"
#include "src/mobai/conditions/IsTargetVisible.h"
#include "src/mobai/conditions/IsTaunted.h"
#include "src/mobai/conditions/IsTimeOver.h"
#include "src/mobai/conditions/IsZombiesSpawned.h"
#include "src/mobai/mummy/CanMummyTeleport.h"
#include "src/mobai/mummy/MummyFireCast.h"
#include "src/mobai/mummy/MummyTeleport.h"
#include "src/mobai/targets/AddAgroToObject.h"
#include "src/mobai/targets/AgroNearMobs.h"
#include "src/mobai/targets/GetMostAgroPlayer.h"
#include "src/mobai/targets/GetNearestMob.h"
#include "src/mobai/targets/GetNearestPlayer.h"
#include "src/mobai/targets/GetNearestPlayerInSurvivalMode.h"
#include "src/mobai/targets/GetNextTargetFromList.h"
#include "src/mobai/targets/GetRandomFromList.h"
#include "src/mobai/targets/GetRandomPlayer.h"
#include "src/mobai/targets/GetTauntObject.h"
#include "src/mobai/points/CheckNavMeshPoints.h"
#include "src/mobai/points/GetCurrentPosition.h"
#include "src/mobai/points/GetNavMeshRandomPoint.h"
#include "src/mobai/points/GetNavMeshRandomPoints.h"
#include "src/mobai/points/GetNearRandomPoint.h"
#include "src/mobai/points/GetNextRotation.h"
#include "src/mobai/points/GetPointOnDirection.h"
#include "src/mobai/points/GetPointOutPlayer.h"
#include "src/mobai/points/GetRandomPointNotNearPlayer.h"
#include "src/mobai/points/GetStartPoint.h"
#include "src/mobai/points/GetTargetNearRandomPoint.h"
#include "src/mobai/points/GetTargetPosition.h"
#include "src/mobai/points/GetTargetPreemptivePoint.h"
#include "src/mobai/movement/AlignBossGroundPoints.h"
#include "src/mobai/movement/BossJump.h"
#include "src/mobai/movement/GoToTarget.h"
#include "src/mobai/movement/SpiderBossJump.h"
#include "src/mobai/movement/Intercept.h"
#include "src/mobai/movement/Jump.h"
#include "src/mobai/movement/JumpToPoint.h"
#include "src/mobai/movement/LookAtCenter.h"
#include "src/mobai/movement/LookAtPoint.h"
#include "src/mobai/movement/LookAtTarget.h"
#include "src/mobai/attacks/AOEAttack.h"
#include "src/mobai/attacks/Attack.h"
#include "src/mobai/attacks/AttackMob.h"
#include "src/mobai/attacks/CastMultiProjectile.h"
#include "src/mobai/attacks/CastChannelingRay.h"
#include "src/mobai/attacks/CastBlastRay.h"
#include "src/mobai/attacks/CastSkillUntilDone.h"
#include "src/mobai/attacks/IceGolemBossHandAttack.h"
#include "src/mobai/attacks/CastSkillMobLaserAim.h"
#include "src/mobai/attacks/CastSkillMobSpawnMobPack.h"
#include "src/mobai/attacks/CastSpiderBotRay.h"
#include "src/mobai/conditions/IsMinesSet.h"
#include "src/mobai/attacks/CastExplosion.h"
#include "src/mobai/attacks/CastFinalCharge.h"
#include "src/mobai/attacks/CastMeteor.h"
#include "src/mobai/attacks/ExplosionsCast.h"
#include "src/mobai/meteor/CastMeteorRain.h"
#include "src/mobai/attacks/CastLavaStream.h"
#include "src/mobai/attacks/CastSkill.h"
#include "src/mobai/attacks/CastSkillMobMultiProjectilesCircleRandom.h"
#include "src/mobai/attacks/CastSkillAtPoint.h"
#include "src/mobai/attacks/CastSkillCoboldChargeprojectiles.h"
#include "src/mobai/attacks/CastSkillMobCharge.h"
#include "src/mobai/attacks/CastSkillGhostTeleport.h"
#include "src/mobai/attacks/CastSkillMobRaysExplosion.h"
#include "src/skills/projectiles/ProjectileManualDestroy.h"
#include "src/mobai/wasp/WaspAttack.h"
#include "src/mobai/wasp/WaspBossSkillCastChargeProjectiles.h"
#include "src/mobskills/MobRicochetCharge.h"
#include "src/mobskills/MobRunAndCastBombs.h"
#include "src/mobai/golem/ChargeAlertZoneTasks.h"
#include "src/mobai/golem/HandTasks.h"
#include "src/mobai/golem/MechanogolemCharge.h"
#include "src/mobai/golem/SpawnSpheres.h"
#include "src/mobai/melee/MeeleStrike.h"
#include "src/mobai/melee/MobStun.h"
#include "src/mobai/attacks/CastSkillMobMeteor.h"
#include "src/mobai/attacks/CastSkillMobParabolProjectiles.h"
#include "src/mobai/attacks/CastProjectileWave.h"
#include "src/mobai/attacks/CastQueueProjectiles.h"
#include "src/mobai/attacks/ChangeWaveAngle.h"
#include "src/mobai/attacks/HalfMoonProjectilesCast.h"
#include "src/mobai/attacks/HomingProjectilesToAllPlayers.h"
#include "src/mobai/beholder/BeholderInvisible.h"
#include "src/mobai/beholder/CastTranch.h"
#include "src/mobai/spawn/AddToMobCounter.h"
#include "src/mobai/spawn/CheckMobsCountInRoom.h"
#include "src/mobai/spawn/EggLayingMobSpawn.h"
#include "src/mobai/spawn/InstatiateNetObject.h"
#include "src/mobai/spawn/SpawnMob.h"
#include "src/mobai/turrets/BuildTurret.h"
#include "src/mobai/turrets/EngagementTasks.h"
#include "src/mobai/turrets/MechanicBotSettingsTasks.h"
#include "src/mobai/turrets/SpawnTurret.h"
#include "src/mobai/turrets/TankTasks.h"
#include "src/mobai/turrets/TurretCountTasks.h"
#include "src/mobai/spawn/SpawnMobs.h"
#include "src/mobai/spawn/SpawnObject.h"
#include "src/mobai/spawn/UpdateMobCountInRoom.h"
#include "src/mobai/bomb/ActivateSelfExplosion.h"
#include "src/mobai/throwing/SpawnThrowingObject.h"
#include "src/mobai/throwing/SpawnThrowingObjects.h"
#include "src/mobai/attacks/UseChargeSkill.h"
#include "src/mobai/state/ArmorState.h"
#include "src/mobai/points/BossPoints.h"
#include "src/mobai/state/ApplyBuffToPlayers.h"
#include "src/mobai/state/CantSetInCombat.h"
#include "src/mobai/state/DestroyAllChests.h"
#include "src/mobai/state/DisablePlayer.h"
#include "src/mobai/state/KillCurrentMob.h"
#include "src/mobai/state/PresentationSwitches.h"
#include "src/mobai/targets/BossTargets.h"
#include "src/mobai/targets/GetLessHealthlyMob.h"
#include "src/mobai/targets/GivenTargets.h"
#include "src/mobai/state/GuardAppear.h"
#include "src/mobai/state/MakeOhersShild.h"
#include "src/mobai/state/SetResurectableValue.h"
#include "src/mobai/state/TryResurect.h"
#include "src/mobai/state/MakeSelfShild.h"
#include "src/mobai/voice/BossCall.h"
#include "src/mobai/voice/UseFireFloor.h"
#include "src/mobai/wait/WaitAndDespawn.h"
#include "src/mobai/wait/WaitCd.h"
#include "src/mobai/wait/WaitEndJump.h"
#include "src/mobai/wait/WaitForBattle.h"
#include "src/mobai/wait/WaitForNearestMob.h"
#include "src/mobai/wait/WaitForSpawn.h"
#include "src/mobai/wait/WaitProgressBar.h"
#include "src/mobai/state/CastInvisible.h"
#include "src/mobai/cues/PlayAttackAnimation.h"
#include "src/mobai/cues/PlayDeathAnimation.h"
#include "src/mobai/cues/PlayRoundAttackAnimation.h"
#include "src/mobai/cues/PlaySound.h"
#include "src/mobai/cues/SetAnimatorSpeedNet.h"
#include "src/mobai/cues/SetSmoothFloatParametr.h"
#include "src/mobai/cues/ShowParticles.h"
#include "src/mobai/movement/RandomRotation.h"
#include "src/mobai/movement/Rotate.h"
#include "src/mobai/movement/RotatePlayer.h"
#include "src/mobai/movement/SetQuaternionIdentity.h"
#include "src/mobai/spawn/SpawnKamikadzeMobs.h"
#include "src/mobai/state/SetAction.h"
#include "src/mobai/state/SetCombat.h"
#include "src/mobai/state/SetCurrentTime.h"
#include "src/mobai/state/SetMobImmortal.h"
#include "src/mobai/state/SetNotInCombat.h"
#include "src/mobai/targets/ResetAgro.h"
#include "src/mobai/targets/SetTargetToNull.h"
#include "src/mobskills/BossSkillLaserGrating.h"
#include "src/mobskills/MobCastMultiBombs.h"
#include "src/mobskills/MobCastMultiProjectiles.h"
#include "src/mobskills/MobCastMultiprojectilesQueue.h"
#include "src/mobskills/MobCastRandomMultiProjectiles.h"
#include "src/mobskills/OneHandGolemBossCastMultiProjectiles.h"
#include "src/mobskills/MobHandHit.h"
#include "src/mobskills/MobSkillLaserCrosses.h"
#include "src/mobskills/MobCastProjectileBarrage.h"
#include "src/mobskills/MobCastProjectiles.h"
#include "src/mobskills/MobCastScatterProjectile.h"
#include "src/mobskills/MobCastScatterProjectiles.h"
#include "src/mobskills/MobCastScatterProjectilesQueue.h"
#include "src/mobskills/MobSkillCastProjectileShape.h"
#include "src/mobskills/MobSkillExplosionProjectile.h"
#include "src/mobskills/MobSkillDropMine.h"
#include "src/mobskills/MobSkillProjectilesCircle.h"
#include "src/mobskills/MobSkillProjectilesCircleRandom.h"
#include "src/mobskills/MobSkillProjectilesRays.h"
#include "src/mobskills/MobSkillProjectilesWave.h"
#include "src/mobskills/MobCastSinMultiProjectiles.h"
#include "src/mobskills/MobCastSinProjectiles.h"
#include "src/mobskills/MobCastSpikes.h"
#include "src/mobskills/MobCastSpiralProjectiles.h"
#include "src/mobskills/MobCastVoidWall.h"
#include "src/mobskills/MobExplosion.h"
#include "src/mobskills/MobSkillTeleport.h"
#include "src/mobskills/ScarecrowSpinAttack.h"
#include "src/mobskills/BossSpawnRandomPack.h"
#include "src/mobskills/SandWizardBossBats.h"
#include "src/mobskills/appear/HasturAppearController.h"
#include "src/mobskills/voice/BossVoices.h"
#include "src/perks/WitchSpiderBehaviorExplode.h"
#include "src/perks/WitchSpiderBehaviorGetNextTarget.h"
#include "src/perks/WitchSpiderBehaviorSetTarget.h"
#include "src/perks/WitchSpiderBehaviorSetTargetPosition.h"
#include "src/settings/audio/VelizarVoice.h"

namespace mobai {

// A new task needs its class declared through an include above and a line that registers it here.
// An undeclared class stops the build, but a forgotten line compiles and merely leaves the key
// unknown to the registry. No call reads the result of an earlier one, so the grouping serves the
// reader, and a new line may go beside its relatives. Check a new string against this list and the
// pets' list first, as a key is meant to stand for one class.
void MobTasks::Register() {
  // Pets' trees are mob trees too, with the pets' own tasks.
  effects::PetTasks::Register();
  // The Witch's spiders run their own tree.
  engine::bt::TaskRegistry::Register<perks::WitchSpiderBehaviorExplode>("WitchSpiderBehaviorExplode");
  // The class comes from perks, yet the key is the bare class name. The same holds for the types
  // from skills, mobskills and settings further down: no key carries a namespace. All keys
  // therefore share one flat set of names, and two classes called alike in different namespaces
  // would need different strings.
  engine::bt::TaskRegistry::Register<perks::WitchSpiderBehaviorGetNextTarget>("WitchSpiderBehaviorGetNextTarget");
  engine::bt::TaskRegistry::Register<perks::WitchSpiderBehaviorSetTarget>("WitchSpiderBehaviorSetTarget");
  engine::bt::TaskRegistry::Register<perks::WitchSpiderBehaviorSetTargetPosition>("WitchSpiderBehaviorSetTargetPosition");
  // From here through IsTimeOver the key repeats the class name letter for letter. That is a
  // convention and not a mechanism: nothing in this method turns the type into text. Renaming a
  // class therefore leaves its key as it was, and the key has to stay for as long as anything asks
  // by it.
  engine::bt::TaskRegistry::Register<CheckAction>("CheckAction");
  engine::bt::TaskRegistry::Register<CheckCD>("CheckCD");
  engine::bt::TaskRegistry::Register<CheckCdAndTarget>("CheckCdAndTarget");
  engine::bt::TaskRegistry::Register<CheckHealth>("CheckHealth");
  engine::bt::TaskRegistry::Register<DamagedEvent>("DamagedEvent");
  engine::bt::TaskRegistry::Register<InRange>("InRange");
  engine::bt::TaskRegistry::Register<InRangeAndVisible>("InRangeAndVisible");
  // IsArmorState and the ArmorState registered further down are two classes with two keys that
  // differ only in the prefix.
  engine::bt::TaskRegistry::Register<IsArmorState>("IsArmorState");
  engine::bt::TaskRegistry::Register<IsArmoredBeetleTaunted>("IsArmoredBeetleTaunted");
  engine::bt::TaskRegistry::Register<IsBossMob>("IsBossMob");
  engine::bt::TaskRegistry::Register<IsCanKillManually>("IsCanKillManually");
  engine::bt::TaskRegistry::Register<IsCutscene>("IsCutscene");
  engine::bt::TaskRegistry::Register<IsDead>("IsDead");
  engine::bt::TaskRegistry::Register<IsDespawnAfterReturn>("IsDespawnAfterReturn");
  engine::bt::TaskRegistry::Register<IsFeared>("IsFeared");
  engine::bt::TaskRegistry::Register<IsInAgroRange>("IsInAgroRange");
  engine::bt::TaskRegistry::Register<IsMaster>("IsMaster");
  // IsMaxMobsSpawned here, and IsMaximumMobsInRoom and IsMaxTurrets near the end, are three
  // separate classes with similar keys. Swapping one string for another would still compile, so
  // check the type and the string together when you edit such a line.
  engine::bt::TaskRegistry::Register<IsMaxMobsSpawned>("IsMaxMobsSpawned");
  engine::bt::TaskRegistry::Register<IsSandWizardBatsAlive>("IsSandWizardBatsAlive");
  engine::bt::TaskRegistry::Register<IsMobInCombat>("IsMobInCombat");
  engine::bt::TaskRegistry::Register<IsNearPoint>("IsNearPoint");
  engine::bt::TaskRegistry::Register<IsNoBlockage>("IsNoBlockage");
  // This class is registered twice, here under its own name and further down as IsTargetNull. A
  // change to the class reaches both keys, while removing one of the two lines leaves the other
  // key in place.
  engine::bt::TaskRegistry::Register<IsNoTarget>("IsNoTarget");
  // The key is spelled with a single n, like the class. If the class is ever renamed, the string
  // must keep this spelling for whatever asks by it.
  engine::bt::TaskRegistry::Register<IsNotStuned>("IsNotStuned");
  engine::bt::TaskRegistry::Register<IsOneOfSkillsReady>("IsOneOfSkillsReady");
  engine::bt::TaskRegistry::Register<IsResurectable>("IsResurectable");
  engine::bt::TaskRegistry::Register<IsRunOnPlace>("IsRunOnPlace");
  engine::bt::TaskRegistry::Register<IsSkillInRange>("IsSkillInRange");
  engine::bt::TaskRegistry::Register<IsSkillOnCd>("IsSkillOnCd");
  engine::bt::TaskRegistry::Register<IsSurvivalMode>("IsSurvivalMode");
  engine::bt::TaskRegistry::Register<IsTargetDead>("IsTargetDead");
  engine::bt::TaskRegistry::Register<IsTargetOnBoss>("IsTargetOnBoss");
  engine::bt::TaskRegistry::Register<IsTargetVisible>("IsTargetVisible");
  engine::bt::TaskRegistry::Register<IsTaunted>("IsTaunted");
  engine::bt::TaskRegistry::Register<IsTimeOver>("IsTimeOver");
  engine::bt::TaskRegistry::Register<AddAgroToObject>("AddAgroToObject");
  engine::bt::TaskRegistry::Register<AgroNearMobs>("AgroNearMobs");
  engine::bt::TaskRegistry::Register<GetMostAgroPlayer>("GetMostAgroPlayer");
  engine::bt::TaskRegistry::Register<GetNearestMob>("GetNearestMob");
  engine::bt::TaskRegistry::Register<GetNearestPlayer>("GetNearestPlayer");
  engine::bt::TaskRegistry::Register<GetNearestPlayerInSurvivalMode>("GetNearestPlayerInSurvivalMode");
  // GetNextTargetFromList, GetRandomFromList and GetTargetFromList are three classes. The last is
  // registered far below, among the turret tasks, so search the whole method before you decide
  // that a task is absent.
  engine::bt::TaskRegistry::Register<GetNextTargetFromList>("GetNextTargetFromList");
  engine::bt::TaskRegistry::Register<GetRandomFromList>("GetRandomFromList");
  engine::bt::TaskRegistry::Register<GetRandomPlayer>("GetRandomPlayer");
  engine::bt::TaskRegistry::Register<GetTauntObject>("GetTauntObject");
  engine::bt::TaskRegistry::Register<CheckNavMeshPoints>("CheckNavMeshPoints");
  engine::bt::TaskRegistry::Register<GetCurrentPosition>("GetCurrentPosition");
  engine::bt::TaskRegistry::Register<GetNavMeshRandomPoint>("GetNavMeshRandomPoint");
  engine::bt::TaskRegistry::Register<GetNavMeshRandomPoints>("GetNavMeshRandomPoints");
  // GetNearRandomPoint and GetTargetNearRandomPoint, a few lines on, differ by one word in both
  // class and key. The two neighbouring entries GetNavMeshRandomPoint and GetNavMeshRandomPoints
  // differ by a single letter. Each is a type of its own, so a slip in the string would give one
  // class the other's key without any complaint from the compiler.
  engine::bt::TaskRegistry::Register<GetNearRandomPoint>("GetNearRandomPoint");
  engine::bt::TaskRegistry::Register<GetNextRotation>("GetNextRotation");
  engine::bt::TaskRegistry::Register<GetPointOnDirection>("GetPointOnDirection");
  engine::bt::TaskRegistry::Register<GetPointOutPlayer>("GetPointOutPlayer");
  engine::bt::TaskRegistry::Register<GetRandomPointNotNearPlayer>("GetRandomPointNotNearPlayer");
  engine::bt::TaskRegistry::Register<GetStartPoint>("GetStartPoint");
  engine::bt::TaskRegistry::Register<GetTargetNearRandomPoint>("GetTargetNearRandomPoint");
  engine::bt::TaskRegistry::Register<GetTargetPosition>("GetTargetPosition");
  engine::bt::TaskRegistry::Register<GetTargetPreemptivePoint>("GetTargetPreemptivePoint");
  engine::bt::TaskRegistry::Register<AlignBossGroundPoints>("AlignBossGroundPoints");
  engine::bt::TaskRegistry::Register<BossJump>("BossJump");
  engine::bt::TaskRegistry::Register<GoToTarget>("GoToTarget");
  engine::bt::TaskRegistry::Register<Intercept>("Intercept");
  engine::bt::TaskRegistry::Register<Jump>("Jump");
  engine::bt::TaskRegistry::Register<JumpToPoint>("JumpToPoint");
  engine::bt::TaskRegistry::Register<LookAtCenter>("LookAtCenter");
  engine::bt::TaskRegistry::Register<LookAtPoint>("LookAtPoint");
  engine::bt::TaskRegistry::Register<LookAtTarget>("LookAtTarget");
  engine::bt::TaskRegistry::Register<AOEAttack>("AOEAttack");
  engine::bt::TaskRegistry::Register<Attack>("Attack");
  engine::bt::TaskRegistry::Register<AttackMob>("AttackMob");
  // Several keys mention a charge: UseChargeSkill here, then CastFinalCharge, CastSkillMobCharge,
  // CastSkillMobRicochetCharge and MechanogolemCharge. Each stands for a different type, and only
  // the ricochet one goes through a wrapper template.
  engine::bt::TaskRegistry::Register<UseChargeSkill>("UseChargeSkill");
  engine::bt::TaskRegistry::Register<CastMultiProjectile>("CastMultiProjectile");
  engine::bt::TaskRegistry::Register<CastProjectileWave>("CastProjectileWave");
  engine::bt::TaskRegistry::Register<ChangeWaveAngle>("ChangeWaveAngle");
  engine::bt::TaskRegistry::Register<HalfMoonProjectilesCast>("HalfMoonProjectilesCast");
  engine::bt::TaskRegistry::Register<HomingProjectilesToAllPlayers>("HomingProjectilesToAllPlayers");
  engine::bt::TaskRegistry::Register<BeholderInvisible>("BeholderInvisible");
  // No include above is named after this class; it arrives through a header that bears another
  // name. The same is true of several tasks near the end, such as LaunchHand, DropChests and
  // GetMainTarget. An include whose name matches no registered key may therefore still be needed,
  // so do not remove one on that ground alone.
  engine::bt::TaskRegistry::Register<BeholderVisible>("BeholderVisible");
  engine::bt::TaskRegistry::Register<CastTranch>("CastTranch");
  engine::bt::TaskRegistry::Register<CastExplosion>("CastExplosion");
  engine::bt::TaskRegistry::Register<CastFinalCharge>("CastFinalCharge");
  engine::bt::TaskRegistry::Register<ExplosionsCast>("ExplosionsCast");
  engine::bt::TaskRegistry::Register<CastMeteor>("CastMeteor");
  engine::bt::TaskRegistry::Register<CastMeteorRain>("CastMeteorRain");
  engine::bt::TaskRegistry::Register<CastLavaStream>("CastLavaStream");
  // CastSkill takes a type and a pointer to one of its methods as template arguments, so the pair
  // is fixed at compile time and each pair makes a task class of its own. Renaming the method
  // breaks the build at this line, which is the help you want, while the key stays untouched. The
  // key cannot be derived from the arguments: MobCastSinProjectiles with CastProjectiles is filed
  // as CastSkillMobSinProjectiles.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastSinProjectiles, &mobskills::MobCastSinProjectiles::CastProjectiles>>(
      "CastSkillMobSinProjectiles");
  // The key leaves out the Mob that its neighbours carry: it is CastSkillSinMultiProjectiles,
  // beside CastSkillMobSinProjectiles above. The method is spelled CastMultiProjecties in its
  // class, and the argument has to follow that spelling to compile.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastSinMultiProjectiles, &mobskills::MobCastSinMultiProjectiles::CastMultiProjecties>>(
      "CastSkillSinMultiProjectiles");
  // This method has the same name as the one used for MobCastSinProjectiles, but it belongs to
  // another class. The qualified pointer keeps them apart, so the two instantiations are unrelated
  // types.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastSpiralProjectiles, &mobskills::MobCastSpiralProjectiles::CastProjectiles>>(
      "CastSkillMobSpiralProjectiles");
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::MobCastMultiBombs, &mobskills::MobCastMultiBombs::StartCast>>(
      "CastSkillMobMultiBombs");
  // A CastSkill prefix in the key does not tell which form stands behind it. This task and the
  // next two are classes of their own, while the teleport just after them is an instantiation of
  // the CastSkill template. To find the code that runs, read the template argument and not the
  // string.
  engine::bt::TaskRegistry::Register<CastSkillMobParabolProjectiles>("CastSkillMobParabolProjectiles");
  engine::bt::TaskRegistry::Register<CastSkillMobMeteor>("CastSkillMobMeteor");
  engine::bt::TaskRegistry::Register<CastSkillMobCharge>("CastSkillMobCharge");
  engine::bt::TaskRegistry::Register<SpiderBossJump>("SpiderBossJump");
  // The wrapped method is simply called Run, so a search for cast methods will not lead to this
  // skill; search for the component type instead.
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::MobSkillTeleport, &mobskills::MobSkillTeleport::Run>>(
      "CastSkillMobTeleport");
  // CastSkillUntilDone is a second wrapper that takes the same kind of pair as CastSkill. The key
  // shows no trace of the choice: this one reads like those made with CastSkill. Whoever changes
  // the wrapper changes the task behind an unchanged key, so treat the template name as part of
  // the behaviour and not as decoration.
  engine::bt::TaskRegistry::Register<
      CastSkillUntilDone<mobskills::MobRicochetCharge, &mobskills::MobRicochetCharge::StartCharge>>(
      "CastSkillMobRicochetCharge");
  engine::bt::TaskRegistry::Register<
      CastSkillUntilDone<mobskills::MobRunAndCastBombs, &mobskills::MobRunAndCastBombs::StartRun>>(
      "CastSkillMobRunAndCastBombs");
  engine::bt::TaskRegistry::Register<CastSkillGhostTeleport>("CastSkillGhostTeleport");
  engine::bt::TaskRegistry::Register<CastSkillMobRaysExplosion>("CastSkillMobRaysExplosion");
  // The wrapper is CastSkill again, though the key has no CastSkill prefix and turns the words of
  // the class round: ProjectileManualDestroy is filed as ManualDestroyProjectiles. The type comes
  // from skills, unlike the mobskills types around it.
  engine::bt::TaskRegistry::Register<
      CastSkill<skills::ProjectileManualDestroy, &skills::ProjectileManualDestroy::DestroyProjectiles>>(
      "ManualDestroyProjectiles");
  engine::bt::TaskRegistry::Register<WaspAttack>("WaspAttack");
  engine::bt::TaskRegistry::Register<WaspBossSkillCastChargeProjectiles>("WaspBossSkillCastChargeProjectiles");
  // Three scatter skills follow, easy to confuse. The plural MobCastScatterProjectiles is filed as
  // CastScatterProjectiles, without the CastSkillMob prefix. The singular
  // MobCastScatterProjectile, with the singular method CastProjectile, is filed as
  // CastSkillMobScatterProjectile. The queue is a third class with a plural method. A dropped s in
  // the key alone compiles, but the task can then no longer be found under its old name.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastScatterProjectiles, &mobskills::MobCastScatterProjectiles::CastProjectiles>>(
      "CastScatterProjectiles");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastScatterProjectile, &mobskills::MobCastScatterProjectile::CastProjectile>>(
      "CastSkillMobScatterProjectile");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastScatterProjectilesQueue, &mobskills::MobCastScatterProjectilesQueue::CastProjectiles>>(
      "CastSkillMobScatterProjectilesQueue");
  // This wraps MobSkillExplosionProjectile and its singular CastProjectile. Do not mix it up with
  // CastSkillMobExplosion further down, which wraps MobExplosion and calls StartExplosion.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobSkillExplosionProjectile, &mobskills::MobSkillExplosionProjectile::CastProjectile>>(
      "CastSkillMobExplosionProjectile");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobSkillCastProjectileShape, &mobskills::MobSkillCastProjectileShape::CastProjectiles>>(
      "CastSkillMobProjectileShape");
  // The method is CastRandomAngleProjectiles, which the key does not reveal. The key also keeps
  // the Cast of the class name after the prefix, giving CastSkillMobCastProjectiles, where the sin
  // and spiral entries above drop it.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastProjectiles, &mobskills::MobCastProjectiles::CastRandomAngleProjectiles>>(
      "CastSkillMobCastProjectiles");
  // Class and key differ in more than the prefix: the class says MultiprojectilesQueue and the key
  // says MultiprojectileQueue, without the s. Copy the key from here and do not build it from the
  // class name.
  engine::bt::TaskRegistry::Register<
      CastSkillUntilDone<mobskills::MobCastMultiprojectilesQueue, &mobskills::MobCastMultiprojectilesQueue::CastProjectiles>>(
      "CastSkillMobMultiprojectileQueue");
  // CastSkillAtPoint is the third wrapper and serves this registration and the next. Both wrapped
  // methods are called CastProjectiles, so the component type is what tells the two apart, as does
  // the word Random in the second key.
  engine::bt::TaskRegistry::Register<
      CastSkillAtPoint<mobskills::MobCastMultiProjectiles, &mobskills::MobCastMultiProjectiles::CastProjectiles>>(
      "CastSkillMobMultiProjectiles");
  engine::bt::TaskRegistry::Register<CastSkillAtPoint<mobskills::MobCastRandomMultiProjectiles,
                                                      &mobskills::MobCastRandomMultiProjectiles::CastProjectiles>>(
      "CastSkillMobRandomMultiProjectiles");
  engine::bt::TaskRegistry::Register<CastSkillCoboldChargeprojectiles>("CastSkillCoboldChargeprojectiles");
  // The wrapped type is OneHandGolemBossCastMultiProjectiles, but the key leaves out CastMulti and
  // reads CastSkillOneHandGolemBossProjectiles. The method is StartCast, as for the projectile
  // barrage below, which goes through CastSkill instead.
  engine::bt::TaskRegistry::Register<CastSkillUntilDone<mobskills::OneHandGolemBossCastMultiProjectiles,
                                                        &mobskills::OneHandGolemBossCastMultiProjectiles::StartCast>>(
      "CastSkillOneHandGolemBossProjectiles");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobCastProjectileBarrage, &mobskills::MobCastProjectileBarrage::StartCast>>(
      "CastSkillMobProjectileBarrage");
  // Class, method and key each word it differently: MobSkillDropMine, CastMines and
  // CastSkillDropMines. The key is plural and has no Mob in it.
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::MobSkillDropMine, &mobskills::MobSkillDropMine::CastMines>>(
      "CastSkillDropMines");
  engine::bt::TaskRegistry::Register<CastChannelingRay>("CastChannelingRay");
  engine::bt::TaskRegistry::Register<CastBlastRay>("CastBlastRay");
  engine::bt::TaskRegistry::Register<CastSpiderBotRay>("CastSpiderBotRay");
  // A condition placed among the casting tasks. Its name follows the pattern of the Is group near
  // the top, but it is not registered there.
  engine::bt::TaskRegistry::Register<IsMinesSet>("IsMinesSet");
  // Here and on the next line the wrapped method is called plain Cast, and the key begins with
  // CastSkillBoss or CastSkillMob according to the class name.
  engine::bt::TaskRegistry::Register<CastSkillUntilDone<mobskills::BossSkillLaserGrating, &mobskills::BossSkillLaserGrating::Cast>>("CastSkillBossLaserGrating");
  engine::bt::TaskRegistry::Register<CastSkillUntilDone<mobskills::MobSkillLaserCrosses, &mobskills::MobSkillLaserCrosses::Cast>>("CastSkillMobLaserCrosses");
  engine::bt::TaskRegistry::Register<IceGolemBossHandAttack>("IceGolemBossHandAttack");
  // The key names the ice golem, but the wrapped class is MobHandHit, with HandsUp as the method.
  // The IceGolemBossHandAttack registered just above is a task class of its own, so the two golem
  // keys lead to different places in the code.
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::MobHandHit, &mobskills::MobHandHit::HandsUp>>("IceGolemHandsUp");
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::MobCastSpikes, &mobskills::MobCastSpikes::CastSpikes>>(
      "CastSkillMobSpikes");
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::MobCastVoidWall, &mobskills::MobCastVoidWall::CastWall>>(
      "CastSkillVoidWall");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobSkillProjectilesCircle, &mobskills::MobSkillProjectilesCircle::CastProjectiles>>(
      "CastSkillMobProjectilesCircle");
  // Two keys differ only by the word Multi. This one is a CastSkill instantiation over
  // MobSkillProjectilesCircleRandom, and the next, CastSkillMobMultiProjectilesCircleRandom, is a
  // class written for itself. A change to the CastSkill template touches the first through its
  // instantiation.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobSkillProjectilesCircleRandom, &mobskills::MobSkillProjectilesCircleRandom::CastProjectiles>>(
      "CastSkillMobProjectilesCircleRandom");
  engine::bt::TaskRegistry::Register<CastSkillMobMultiProjectilesCircleRandom>("CastSkillMobMultiProjectilesCircleRandom");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobSkillProjectilesRays, &mobskills::MobSkillProjectilesRays::CastProjectiles>>(
      "CastSkillMobProjectilesRays");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::MobSkillProjectilesWave, &mobskills::MobSkillProjectilesWave::CastProjectiles>>(
      "CastSkillMobProjectilesWave");
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::ScarecrowSpinAttack, &mobskills::ScarecrowSpinAttack::CastSpinAttack>>(
      "CastSkillScarecrowSpinAttack");
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::MobExplosion, &mobskills::MobExplosion::StartExplosion>>(
      "CastSkillMobExplosion");
  engine::bt::TaskRegistry::Register<CastSkillMobLaserAim>("CastSkillMobLaserAim");
  engine::bt::TaskRegistry::Register<CastSkillMobSpawnMobPack>("CastSkillMobSpawnMobPack");
  // A boss skill that goes through the general CastSkill wrapper; BossCall, used further down, is
  // a different template. The class name starts with Boss, and the key keeps that after the
  // prefix.
  engine::bt::TaskRegistry::Register<
      CastSkill<mobskills::BossSpawnRandomPack, &mobskills::BossSpawnRandomPack::StartSpawn>>("CastSkillBossSpawnRandomPack");
  // The key begins with Cast alone, although the wrapper is CastSkill, so a search for keys that
  // start with CastSkill misses this one.
  engine::bt::TaskRegistry::Register<CastSkill<mobskills::SandWizardBossBats, &mobskills::SandWizardBossBats::Cast>>(
      "CastSandWizardBossBats");
  engine::bt::TaskRegistry::Register<CastQueueProjectiles>("CastQueueProjectiles");
  // The second key of IsNoTarget, registered above under its own name. It is the one place in this
  // method where a directly registered class goes under a key that differs from its name. There is
  // no IsTargetNull class to look for, so edits belong in IsNoTarget.
  engine::bt::TaskRegistry::Register<IsNoTarget>("IsTargetNull");
  engine::bt::TaskRegistry::Register<MakeSelfShild>("MakeSelfShild");
  // Class and key share the spelling Ohers, and Shild as in the line above. The spelling is part
  // of the key, so a correction to the class name must not be carried over into the string.
  engine::bt::TaskRegistry::Register<MakeOhersShild>("MakeOhersShild");
  engine::bt::TaskRegistry::Register<CastInvisible>("CastInvisible");
  engine::bt::TaskRegistry::Register<CanMummyTeleport>("CanMummyTeleport");
  engine::bt::TaskRegistry::Register<MummyTeleport>("MummyTeleport");
  engine::bt::TaskRegistry::Register<MummyFireCast>("MummyFireCast");
  engine::bt::TaskRegistry::Register<IsZombiesSpawned>("IsZombiesSpawned");
  engine::bt::TaskRegistry::Register<SetResurectableValue>("SetResurectableValue");
  engine::bt::TaskRegistry::Register<TryResurect>("TryResurect");
  engine::bt::TaskRegistry::Register<ArmorState>("ArmorState");
  engine::bt::TaskRegistry::Register<SpawnMob>("SpawnMob");
  engine::bt::TaskRegistry::Register<GuardAppear>("GuardAppear");
  engine::bt::TaskRegistry::Register<AddToMobCounter>("AddToMobCounter");
  engine::bt::TaskRegistry::Register<SpawnObject>("SpawnObject");
  // Another spelling to preserve: Instatiate stands in the class, the header name and the key
  // alike.
  engine::bt::TaskRegistry::Register<InstatiateNetObject>("InstatiateNetObject");
  engine::bt::TaskRegistry::Register<CheckMobsCountInRoom>("CheckMobsCountInRoom");
  engine::bt::TaskRegistry::Register<EggLayingMobSpawn>("EggLayingMobSpawn");
  // SpawnMobs and the SpawnMob a few lines up are separate classes, as are SpawnThrowingObject and
  // SpawnThrowingObjects below. The final s is all that separates their keys.
  engine::bt::TaskRegistry::Register<SpawnMobs>("SpawnMobs");
  engine::bt::TaskRegistry::Register<UpdateMobCountInRoom>("UpdateMobCountInRoom");
  engine::bt::TaskRegistry::Register<ActivateSelfExplosion>("ActivateSelfExplosion");
  engine::bt::TaskRegistry::Register<SpawnThrowingObject>("SpawnThrowingObject");
  engine::bt::TaskRegistry::Register<SpawnThrowingObjects>("SpawnThrowingObjects");
  engine::bt::TaskRegistry::Register<WaitAndDespawn>("WaitAndDespawn");
  engine::bt::TaskRegistry::Register<WaitCd>("WaitCd");
  engine::bt::TaskRegistry::Register<WaitEndJump>("WaitEndJump");
  engine::bt::TaskRegistry::Register<WaitForBattle>("WaitForBattle");
  engine::bt::TaskRegistry::Register<WaitForNearestMob>("WaitForNearestMob");
  engine::bt::TaskRegistry::Register<WaitForSpawn>("WaitForSpawn");
  engine::bt::TaskRegistry::Register<WaitProgressBar>("WaitProgressBar");
  engine::bt::TaskRegistry::Register<UseFireFloor>("UseFireFloor");
  // BossCall also takes a type and one of its methods. This voice class lives in settings, while
  // the other voices come from mobskills. The key does not mention Velizar, so the link from
  // LazerCastVoice to its class exists only on this line. SpawnEggsVoice below likewise leaves out
  // its class, AnanshiVoice.
  engine::bt::TaskRegistry::Register<BossCall<settings::VelizarVoice, &settings::VelizarVoice::StartLazerCastVoice>>(
      "LazerCastVoice");
  engine::bt::TaskRegistry::Register<BossCall<mobskills::AnanshiVoice, &mobskills::AnanshiVoice::StartSpawnEggsVoice>>(
      "SpawnEggsVoice");
  // The same voice class as in the entry before, but with another method, which makes this a
  // distinct task type. That is how one class can serve several keys: AnanshiVoice and AoszruVoice
  // have two each, and HasturVoice has three.
  engine::bt::TaskRegistry::Register<BossCall<mobskills::AnanshiVoice, &mobskills::AnanshiVoice::StartFearVoice>>(
      "AnanshiFearVoice");
  engine::bt::TaskRegistry::Register<BossCall<mobskills::AoszruVoice, &mobskills::AoszruVoice::StartFireSpellsVoice>>(
      "AoszruFireSpellsVoice");
  engine::bt::TaskRegistry::Register<BossCall<mobskills::AoszruVoice, &mobskills::AoszruVoice::StartTornadoVoice>>(
      "AoszruTornadoVoice");
  // The method says Tentacle and the key says Tentacles. In the two Hastur entries that follow,
  // the key repeats the method's wording without its Start.
  engine::bt::TaskRegistry::Register<BossCall<mobskills::HasturVoice, &mobskills::HasturVoice::StartTentacleVoice>>(
      "HasturTentaclesVoice");
  engine::bt::TaskRegistry::Register<BossCall<mobskills::HasturVoice, &mobskills::HasturVoice::StartVoidZonesVoice>>(
      "HasturVoidZonesVoice");
  engine::bt::TaskRegistry::Register<BossCall<mobskills::HasturVoice, &mobskills::HasturVoice::StartBlackHoleVoice>>(
      "HasturBlackHoleVoice");
  // BossCall is not tied to voice classes: here it wraps the Appear method of
  // HasturAppearController. BossAppear, registered near the end, is a separate task class and not
  // another name for this one.
  engine::bt::TaskRegistry::Register<
      BossCall<mobskills::HasturAppearController, &mobskills::HasturAppearController::Appear>>("HasturAppear");
  engine::bt::TaskRegistry::Register<PlayAttackAnimation>("PlayAttackAnimation");
  engine::bt::TaskRegistry::Register<PlayDeathAnimation>("PlayDeathAnimation");
  engine::bt::TaskRegistry::Register<PlayRoundAttackAnimation>("PlayRoundAttackAnimation");
  engine::bt::TaskRegistry::Register<PlaySound>("PlaySound");
  engine::bt::TaskRegistry::Register<SetAnimatorSpeedNet>("SetAnimatorSpeedNet");
  engine::bt::TaskRegistry::Register<SetSmoothFloatParametr>("SetSmoothFloatParametr");
  engine::bt::TaskRegistry::Register<ShowParticles>("ShowParticles");
  engine::bt::TaskRegistry::Register<RandomRotation>("RandomRotation");
  // Rotate, RandomRotation and RotatePlayer sit together here, but RotateToPoint is registered
  // with the turret tasks near the end.
  engine::bt::TaskRegistry::Register<Rotate>("Rotate");
  engine::bt::TaskRegistry::Register<RotatePlayer>("RotatePlayer");
  engine::bt::TaskRegistry::Register<SetQuaternionIdentity>("SetQuaternionIdentity");
  engine::bt::TaskRegistry::Register<SetAction>("SetAction");
  engine::bt::TaskRegistry::Register<SetCombat>("SetCombat");
  engine::bt::TaskRegistry::Register<SetCurrentTime>("SetCurrentTime");
  engine::bt::TaskRegistry::Register<SetMobImmortal>("SetMobImmortal");
  // SetNotInCombat and the CantSetInCombat near the end are two classes. Their keys read alike, so
  // compare the whole string before you reuse one.
  engine::bt::TaskRegistry::Register<SetNotInCombat>("SetNotInCombat");
  engine::bt::TaskRegistry::Register<ResetAgro>("ResetAgro");
  engine::bt::TaskRegistry::Register<SetTargetToNull>("SetTargetToNull");
  engine::bt::TaskRegistry::Register<SpawnKamikadzeMobs>("SpawnKamikadzeMobs");
  // The mechanogolem's hands, charge and spheres; the melee lunge and stun.
  engine::bt::TaskRegistry::Register<LaunchHand>("LaunchHand");
  engine::bt::TaskRegistry::Register<SummonHandsBack>("SummonHandsBack");
  engine::bt::TaskRegistry::Register<DestroyLaunchedHands>("DestroyLaunchedHands");
  engine::bt::TaskRegistry::Register<MechanogolemCharge>("MechanogolemCharge");
  engine::bt::TaskRegistry::Register<ShowChargeAlertZone>("ShowChargeAlertZone");
  engine::bt::TaskRegistry::Register<HideChargeAlertZone>("HideChargeAlertZone");
  // The class is MechagolemVoice, while the key starts with Mechanogole and has no m before
  // Misslescalls for care: a search for Mechanogolem finds MechanogolemCharge but not this entry.
  // Keep the string letter for letter.
  engine::bt::TaskRegistry::Register<BossCall<mobskills::MechagolemVoice, &mobskills::MechagolemVoice::StartMisslesVoice>>(
      "MechanogoleMisslesVoice");
  engine::bt::TaskRegistry::Register<SpawnSpheres>("SpawnSpheres");
  // The class is spelled Meele, and the key follows it.
  engine::bt::TaskRegistry::Register<MeeleStrike>("MeeleStrike");
  engine::bt::TaskRegistry::Register<MobStun>("MobStun");
  // The turret and bot tasks start here. Several of them have no include under their own name, so
  // to find a definition search for the class and not for a file called after it.
  engine::bt::TaskRegistry::Register<SetMechanicBotSettings>("SetMechanicBotSettings");
  engine::bt::TaskRegistry::Register<SetTurretSettings>("SetTurretSettings");
  engine::bt::TaskRegistry::Register<IsMaxTurrets>("IsMaxTurrets");
  engine::bt::TaskRegistry::Register<IsCurrentTurretNotBuild>("IsCurrentTurretNotBuild");
  engine::bt::TaskRegistry::Register<BuildTurret>("BuildTurret");
  engine::bt::TaskRegistry::Register<ResetTurretBuilding>("ResetTurretBuilding");
  engine::bt::TaskRegistry::Register<SpawnTurret>("SpawnTurret");
  engine::bt::TaskRegistry::Register<AddTurret>("AddTurret");
  engine::bt::TaskRegistry::Register<MakeTankShield>("MakeTankShield");
  engine::bt::TaskRegistry::Register<ReduceTankTurretsCd>("ReduceTankTurretsCd");
  engine::bt::TaskRegistry::Register<ResetCd>("ResetCd");
  // GetTargetInAngleOfEngagement and IsTargetInAngleOfEngagement, two lines on, are different
  // classes whose keys differ only in the first word.
  engine::bt::TaskRegistry::Register<GetTargetInAngleOfEngagement>("GetTargetInAngleOfEngagement");
  engine::bt::TaskRegistry::Register<GetTargetFromList>("GetTargetFromList");
  engine::bt::TaskRegistry::Register<IsTargetInAngleOfEngagement>("IsTargetInAngleOfEngagement");
  engine::bt::TaskRegistry::Register<RotateToPoint>("RotateToPoint");
  // A boss fight's pace: the entrance, the chest phase, the wait for the adds; how far mobs chase.
  engine::bt::TaskRegistry::Register<BossAppear>("BossAppear");
  // The key and class are DropChests, though no include above has that name. DestroyAllChests, in
  // the next group, is a separate class with a header of its own.
  engine::bt::TaskRegistry::Register<DropChests>("DropChests");
  engine::bt::TaskRegistry::Register<BossWaitForKillAllMobs>("BossWaitForKillAllMobs");
  engine::bt::TaskRegistry::Register<IsActiveMobsOnBoss>("IsActiveMobsOnBoss");
  engine::bt::TaskRegistry::Register<IsInPursuitRange>("IsInPursuitRange");
  engine::bt::TaskRegistry::Register<IsMaximumMobsInRoom>("IsMaximumMobsInRoom");
  engine::bt::TaskRegistry::Register<IsOwnerTargetChange>("IsOwnerTargetChange");
  // Boss state switches, stuns and boss-room targets and points.
  engine::bt::TaskRegistry::Register<CantSetInCombat>("CantSetInCombat");
  engine::bt::TaskRegistry::Register<KillCurrentMob>("KillCurrentMob");
  engine::bt::TaskRegistry::Register<ApplyBuffToPlayers>("ApplyBuffToPlayers");
  // Particles have both a Disable and an Enable task here. For DisableAnimator, DisableBehavior
  // and DisablePlayer this method registers no task with a matching Enable name.
  engine::bt::TaskRegistry::Register<DisableParticles>("DisableParticles");
  engine::bt::TaskRegistry::Register<EnableParticles>("EnableParticles");
  engine::bt::TaskRegistry::Register<DisableAnimator>("DisableAnimator");
  engine::bt::TaskRegistry::Register<DisableBehavior>("DisableBehavior");
  engine::bt::TaskRegistry::Register<DestroyAllChests>("DestroyAllChests");
  engine::bt::TaskRegistry::Register<DisablePlayer>("DisablePlayer");
  engine::bt::TaskRegistry::Register<GetAllBossTargets>("GetAllBossTargets");
  // GetBossesRandomTarget and GetAllBossTargets are separate classes, and neither has an include
  // under its own name.
  engine::bt::TaskRegistry::Register<GetBossesRandomTarget>("GetBossesRandomTarget");
  engine::bt::TaskRegistry::Register<GetKamikadzeTarget>("GetKamikadzeTarget");
  engine::bt::TaskRegistry::Register<GetLessHealthlyMob>("GetLessHealthlyMob");
  engine::bt::TaskRegistry::Register<GetMainTarget>("GetMainTarget");
  engine::bt::TaskRegistry::Register<GetCenterPoint>("GetCenterPoint");
  engine::bt::TaskRegistry::Register<GetRandomPointForBoss>("GetRandomPointForBoss");
  // The last entry; the method returns nothing, so a caller learns nothing from it about how many
  // tasks were filed or whether a key was already taken.
  engine::bt::TaskRegistry::Register<GetMovePointOnSurvival>("GetMovePointOnSurvival");
}

}  // namespace mobai
