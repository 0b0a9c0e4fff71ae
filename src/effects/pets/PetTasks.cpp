/*
 * Binds each pet behaviour task class to the string by which a behaviour tree asks for it. The
 * binding is made by an explicit call, not by static initialisers, so the names are there only
 * after Register has run.
 */
#include "src/effects/pets/PetTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "src/effects/pets/tasks/CanFollowOwner.h"
#include "src/effects/pets/tasks/CanPetCastSkill.h"
#include "src/effects/pets/tasks/CastPetProjectile.h"
#include "src/effects/pets/tasks/CastPetSkill.h"
#include "src/effects/pets/tasks/GetNearestMobInRange.h"
#include "src/effects/pets/tasks/GetOwner.h"
#include "src/effects/pets/tasks/GetOwnerOffsetPoint.h"
#include "src/effects/pets/tasks/GetOwnerTarget.h"
#include "src/effects/pets/tasks/GetPetDamage.h"
#include "src/effects/pets/tasks/IsInBattle.h"
#include "src/effects/pets/tasks/IsOwnerInBattle.h"
#include "src/effects/pets/tasks/IsOwnerTooFar.h"
#include "src/effects/pets/tasks/IsTargetLost.h"
#include "src/effects/pets/tasks/MoveToDirection.h"
#include "src/effects/pets/tasks/StopCastPetSkill.h"
#include "src/effects/pets/tasks/WaitPetSkillEndCast.h"

namespace effects {

// The template argument picks the class and the string is the key that tree data uses. They match
// throughout this list, but the compiler does not check that: after renaming a class, keep the old
// string or change the trees with it. A new task needs its include above and a line here, under a
// name not yet in the list.
void PetTasks::Register() {
  using engine::bt::TaskRegistry;
  TaskRegistry::Register<CanFollowOwner>("CanFollowOwner");
  TaskRegistry::Register<CanPetCastSkill>("CanPetCastSkill");
  TaskRegistry::Register<CastPetSkill>("CastPetSkill");
  TaskRegistry::Register<CastPetProjectile>("CastPetProjectile");
  TaskRegistry::Register<GetNearestMobInRange>("GetNearestMobInRange");
  TaskRegistry::Register<GetOwner>("GetOwner");
  TaskRegistry::Register<GetOwnerOffsetPoint>("GetOwnerOffsetPoint");
  TaskRegistry::Register<GetOwnerTarget>("GetOwnerTarget");
  TaskRegistry::Register<GetPetDamage>("GetPetDamage");
  TaskRegistry::Register<IsInBattle>("IsInBattle");
  TaskRegistry::Register<IsOwnerInBattle>("IsOwnerInBattle");
  TaskRegistry::Register<IsOwnerTooFar>("IsOwnerTooFar");
  TaskRegistry::Register<IsTargetLost>("IsTargetLost");
  TaskRegistry::Register<MoveToDirection>("MoveToDirection");
  TaskRegistry::Register<StopCastPetSkill>("StopCastPetSkill");
  TaskRegistry::Register<WaitPetSkillEndCast>("WaitPetSkillEndCast");
}

}  // namespace effects
