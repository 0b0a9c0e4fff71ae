/*
 * Turns the class name carried by a skill description into a live skill component on a hero. A
 * table filled once maps name strings to component classes, and both entry points go through it:
 * the name test fills the table before it looks, and the creation call uses that test before it
 * builds anything. Creation then checks that the component really is a Skill, initialises it and
 * hands it its description. Failures are logged and come back as nullptr, with no component left
 * on the hero.
 */
#include "src/skills/core/SkillClasses.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "src/core/data/SkillDescription.h"
#include "src/skills/area/BombSkill.h"
#include "src/skills/area/ConeAttackSkill.h"
#include "src/skills/area/ExplodeSkill.h"
#include "src/skills/area/IceWallSkill.h"
#include "src/skills/area/LightningStrikeSkill.h"
#include "src/skills/area/SelfExplosionSkill.h"
#include "src/skills/area/ThrowAreaEffectSkill.h"
#include "src/skills/area/VoidZoneSkill.h"
#include "src/skills/area/WrathOfNatureSkill.h"
#include "src/skills/core/Skill.h"
#include "src/skills/form/IllusionSkill.h"
#include "src/skills/form/InvisibleSkill.h"
#include "src/skills/form/StoneFormSkill.h"
#include "src/skills/movement/BlinkSkill.h"
#include "src/skills/passive/AdaptationSkill.h"
#include "src/skills/passive/AddDamageForKillMobsSkill.h"
#include "src/skills/passive/AddPerkSkill.h"
#include "src/skills/passive/AddStatForBuyItemsSkill.h"
#include "src/skills/passive/AddStatsForKillMobsSkill.h"
#include "src/skills/passive/ApplyEffectSkill.h"
#include "src/skills/passive/ApplyEffectWhenDamagedSkill.h"
#include "src/skills/passive/BestDefenseSkill.h"
#include "src/skills/passive/DisciplineSkill.h"
#include "src/skills/passive/GambitSkill.h"
#include "src/skills/passive/HealAfterBattleSkill.h"
#include "src/skills/passive/ImproveManaSkill.h"
#include "src/skills/passive/MedicasterSkill.h"
#include "src/skills/passive/RetributionSkill.h"
#include "src/skills/passive/TimeShiftSkill.h"
#include "src/skills/movement/BlinkToObjectSkill.h"
#include "src/skills/movement/ChargeSkill.h"
#include "src/skills/movement/JumpSkill.h"
#include "src/skills/projectiles/CastProjectileSkill.h"
#include "src/skills/rays/ChainCastSkill.h"
#include "src/skills/rays/PowerRaySkill.h"
#include "src/skills/rays/StunRaySkill.h"
#include "src/skills/summon/ArcaneCopySkill.h"
#include "src/skills/summon/DruidImprovePetsSkill.h"
#include "src/skills/summon/PetControllSkill.h"
#include "src/skills/summon/SummonSkill.h"
#include "src/skills/volley/ArcaneArrowsSkill.h"
#include "src/skills/volley/BounceProjectileSkill.h"
#include "src/skills/volley/CastMultiProjectileSkill.h"
#include "src/skills/volley/MultiCastProjectileSkill.h"
#include "src/skills/volley/PlasmaBallSkill.h"
#include "src/skills/volley/TransformToProjectileSkill.h"

namespace skills {

namespace {
// The work sits in the initialiser of a function-local static, so it runs on the first call only
// and later calls cost a check. Filling the table on demand also avoids depending on the order in
// which globals of different source files are initialised.
void RegisterSkillClasses() {
  static const bool registered = [] {
    // The string is the key that a description's GetSkillScriptName() has to match character for
    // character; the compiler does not compare it with the class in the angle brackets. A new
    // skill class needs its include above and a line here, or CreateSkill finds no entry for it.
    engine::ComponentRegistry::Register<CastProjectileSkill>("CastProjectileSkill");
    engine::ComponentRegistry::Register<ConeAttackSkill>("ConeAttackSkill");
    engine::ComponentRegistry::Register<ExplodeSkill>("ExplodeSkill");
    engine::ComponentRegistry::Register<SelfExplosionSkill>("SelfExplosionSkill");
    engine::ComponentRegistry::Register<BlinkSkill>("BlinkSkill");
    engine::ComponentRegistry::Register<IceWallSkill>("IceWallSkill");
    engine::ComponentRegistry::Register<VoidZoneSkill>("VoidZoneSkill");
    engine::ComponentRegistry::Register<ThrowAreaEffectSkill>("ThrowAreaEffectSkill");
    engine::ComponentRegistry::Register<ArcaneArrowsSkill>("ArcaneArrowsSkill");
    engine::ComponentRegistry::Register<BounceProjectileSkill>("BounceProjectileSkill");
    engine::ComponentRegistry::Register<CastMultiProjectileSkill>("CastMultiProjectileSkill");
    engine::ComponentRegistry::Register<MultiCastProjectileSkill>("MultiCastProjectileSkill");
    engine::ComponentRegistry::Register<PlasmaBallSkill>("PlasmaBallSkill");
    engine::ComponentRegistry::Register<TransformToProjectileSkill>("TransformToProjectileSkill");
    engine::ComponentRegistry::Register<WrathOfNatureSkill>("WrathOfNatureSkill");
    engine::ComponentRegistry::Register<BombSkill>("BombSkill");
    engine::ComponentRegistry::Register<LightningStrikeSkill>("LightningStrikeSkill");
    engine::ComponentRegistry::Register<PowerRaySkill>("PowerRaySkill");
    engine::ComponentRegistry::Register<ChainCastSkill>("ChainCastSkill");
    engine::ComponentRegistry::Register<StunRaySkill>("StunRaySkill");
    engine::ComponentRegistry::Register<SummonSkill>("SummonSkill");
    engine::ComponentRegistry::Register<PetControllSkill>("PetControllSkill");
    engine::ComponentRegistry::Register<DruidImprovePetsSkill>("DruidImprovePetsSkill");
    engine::ComponentRegistry::Register<ArcaneCopySkill>("ArcaneCopySkill");
    engine::ComponentRegistry::Register<AdaptationSkill>("AdaptationSkill");
    engine::ComponentRegistry::Register<AddDamageForKillMobsSkill>("AddDamageForKillMobsSkill");
    engine::ComponentRegistry::Register<AddPerkSkill>("AddPerkSkill");
    engine::ComponentRegistry::Register<AddStatForBuyItemsSkill>("AddStatForBuyItemsSkill");
    engine::ComponentRegistry::Register<AddStatsForKillMobsSkill>("AddStatsForKillMobsSkill");
    engine::ComponentRegistry::Register<ApplyEffectSkill>("ApplyEffectSkill");
    engine::ComponentRegistry::Register<ApplyEffectWhenDamagedSkill>("ApplyEffectWhenDamagedSkill");
    engine::ComponentRegistry::Register<BestDefenseSkill>("BestDefenseSkill");
    engine::ComponentRegistry::Register<DisciplineSkill>("DisciplineSkill");
    engine::ComponentRegistry::Register<GambitSkill>("GambitSkill");
    engine::ComponentRegistry::Register<HealAfterBattleSkill>("HealAfterBattleSkill");
    engine::ComponentRegistry::Register<ImproveManaSkill>("ImproveManaSkill");
    engine::ComponentRegistry::Register<MedicasterSkill>("MedicasterSkill");
    engine::ComponentRegistry::Register<RetributionSkill>("RetributionSkill");
    engine::ComponentRegistry::Register<TimeShiftSkill>("TimeShiftSkill");
    engine::ComponentRegistry::Register<BlinkToObjectSkill>("BlinkToObjectSkill");
    engine::ComponentRegistry::Register<ChargeSkill>("ChargeSkill");
    engine::ComponentRegistry::Register<JumpSkill>("JumpSkill");
    engine::ComponentRegistry::Register<InvisibleSkill>("InvisibleSkill");
    engine::ComponentRegistry::Register<IllusionSkill>("IllusionSkill");
    engine::ComponentRegistry::Register<StoneFormSkill>("StoneFormSkill");
    return true;
  }();
  (void)registered;
}
}  // namespace

// Registration comes first so that even the earliest query sees the full table. The answer covers
// whatever the registry holds, so true means that a component of that name can be made, not that
// it derives from Skill; CreateSkill tests that separately.
bool IsSkillClass(std::string_view className) {
  RegisterSkillClasses();
  return engine::ComponentRegistry::Has(className);
}

// The skill is given the address of the description, and SkillController later compares
// descriptions by pointer. Pass the shared record itself, not a temporary copy: an equal copy
// would not be recognised as the same skill.
Skill* CreateSkill(const SkillDescription& description, engine::GameObject& player) {
  const std::string className = description.GetSkillScriptName();
  // Testing the name before Create means that an unknown name touches nothing on the hero. For
  // example, a description whose script name is "JumpSkil" is logged here and yields nullptr,
  // while "JumpSkill" goes on.
  if (!IsSkillClass(className)) {
    engine::Log::Error("no skill class " + className + " for " + description.name);
    return nullptr;
  }
  engine::Component* made = engine::ComponentRegistry::Create(className, player);
  // A dynamic_cast of a null pointer is null again, so the branch below handles both a failed
  // creation and a component of another type.
  auto* skill = dynamic_cast<Skill*>(made);
  if (!skill) {
    engine::Log::Error(className + " is not a skill");
    // The component was made for the hero before its type was known, so one of the wrong type has
    // to be destroyed again. The test keeps a null result from being dereferenced.
    if (made) engine::Destroy(*made);
    return nullptr;
  }
  // Init runs before the description is set, so an Init implementation cannot rely on the
  // description passed here.
  skill->Init(player);
  skill->SetDescription(&description);
  return skill;
}

}  // namespace skills
