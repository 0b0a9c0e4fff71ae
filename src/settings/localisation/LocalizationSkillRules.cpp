/*
 * Fills a rule map with lambdas that turn the parameter names of skill texts into formatted
 * values. A rule starts from the asset named in its RuleContext, follows that asset's links to
 * effects and buffs, and hands a number to the manager's formatting. Some links are object
 * pointers checked with As, others are names resolved by BuffNamed or EffectNamed; a missing link
 * or one of the wrong kind throws ParamFailure instead of giving a text. AddSkillRules is the
 * entry point: it adds the working rules first and then the names that throw ParamLater.
 */
#include <initializer_list>

#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/AreaSkillDescriptions.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/ChainEffect.h"
#include "src/core/data/ChanceApplyEffect.h"
#include "src/core/data/DamageEffect.h"
#include "src/core/data/SpreadBuffEffect.h"
#include "src/effects/buffs/AddPerkBuff.h"
#include "src/effects/buffs/ApplyOnHitGameEffectsBuff.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "src/player/stats/PlayerParams.h"
#include "src/settings/localisation/LocalizationRules.h"

namespace settings::loc_rules {
namespace {

using effects::ApplyBuffEffect;
using effects::ApplyOnHitGameEffectsBuff;
using effects::DamageEffect;
using skills::CastProjectileSkillDescription;
using Projectile = CastProjectileSkillDescription;
using F = LocalizationFamily;

// Skill kinds that are not in the game yet.
void Later(RuleMap& rules, std::initializer_list<const char*> names) {
  // The lambda needs its explicit return type, since a body that only throws would be deduced as
  // void and not fit Rule.
  AddRule(rules, names, [](RuleContext&) -> std::optional<std::string> { throw ParamLater{}; });
}

template <class T>
const T& Skill(const RuleContext& c) {
  // The context's name is the asset to read, not the parameter name the rule is registered under.
  // An asset of another kind than T ends in ParamFailure.
  return c.Source<T>(F::skills);
}

// levelledBy is handed on to the manager as it is; rules that leave it out pass null.
std::string Damage(RuleContext& c, int value, const skills::SkillDescription* levelledBy = nullptr) {
  return c.manager.GetDamageValueFormat(value, levelledBy);
}

// Added damage grows with the hero's skill power; without a hero the text names the formula.
std::string Added(RuleContext& c, float coef, const skills::SkillDescription* levelledBy = nullptr) {
  const player::PlayerParams* params = c.manager.GetPlayerParams();
  if (!params) return std::string(LocalizationManager::kNoHeroAddedDamage);
  // The product is cut toward zero, not rounded: a coefficient of 0.5 with 25 skill power gives
  // 12.5 and so 12. The coefficient goes along with the result, so the manager has both.
  return c.manager.GetAddDamageValueFormat(Trunc(coef * params->skillPower.GetValue()), coef, levelledBy);
}

std::string Other(RuleContext& c, float value) { return c.manager.GetOtherValueFormat(value); }

const effects::BuffBase& BuffOf(const ApplyBuffEffect& effect) { return BuffNamed(effect.buff); }

// Follows a projectile's hit effect to the seal buff it applies. The ARCANE_SEAL rules pass true
// and read critHitBuff, the HOLY_SEAL rules pass false and read buff; mixing them up would
// describe the wrong buff or throw ParamFailure on an empty name.
const ApplyOnHitGameEffectsBuff& SealBuff(const Projectile& skill, bool onCrit) {
  const auto& apply = As<ApplyBuffEffect>(skill.hitEffect);
  return As<ApplyOnHitGameEffectsBuff>(&BuffNamed(onCrit ? apply.critHitBuff : apply.buff));
}

// The chance effect holds its inner effect by name, so the result is a plain GameEffect that the
// caller still has to narrow with As.
const effects::GameEffect& ChanceInner(const Projectile& skill) {
  return EffectNamed(As<effects::ChanceApplyEffect>(skill.hitEffect).gameEffect);
}

void AddProjectileRules(RuleMap& rules) {
  // These names share one rule because their skills are the same kind and differ only in data. The
  // skill itself is passed as levelledBy here, unlike in the plain damage group further down.
  AddRule(rules,
      {"ELECTRIC_BALL_DAMAGE", "SHADOW_ARROW_DAMAGE", "IMPR_ELECTRIC_BALL_DMG", "ARCANE_ARROW_DAMAGE",
       "FIREARROW_DAMAGE", "FROSTARROW_DAMAGE", "ELECTRIC_ARROW_DAMAGE", "POISON_ARROW_DMG", "STUN_ARROW_DAMAGE"},
      [](RuleContext& c) -> std::optional<std::string> {
        const auto& skill = Skill<Projectile>(c);
        return Damage(c, skill.projectileHitDamage, &skill);
      });
  AddRule(rules,
      {"ELECTRIC_BALL_ADD_DAMAGE", "SHADOW_ARROW_ADD_DAMAGE", "IMPR_ELECTRIC_BALL_ADD_DMG", "ARCANE_ARROW_ADD_DAMAGE",
       "FIREARROW_ADD_DAMAGE", "FROSTARROW_ADD_DAMAGE", "ELECTRIC_ARROW_ADD_DAMAGE", "POISON_ARROW_ADD_DMG",
       "STUN_ARROW_ADD_DAMAGE"},
      [](RuleContext& c) -> std::optional<std::string> {
        const auto& skill = Skill<Projectile>(c);
        return Added(c, skill.damageCoef, &skill);
      });
  // Same field as in the first group, but formatted without a levelling skill. A new projectile
  // name belongs in the group whose levelledBy argument it needs.
  AddRule(rules,
      {"SPLINTERS_DAMAGE", "TRANSFORM_PROJECTILE_DAMAGE", "FIRE_FAN_DAMAGE", "CRIT_ARROW_DAMAGE", "HOLY_ARROW_DAMAGE"},
      [](RuleContext& c) -> std::optional<std::string> { return Damage(c, Skill<Projectile>(c).projectileHitDamage); });
  AddRule(rules,
      {"SPLINTERS_ADD_DAMAGE", "TRANSFORM_PROJECTILE_ADD_DAMAGE", "FIRE_FAN_ADD_DAMAGE", "CRIT_ARROW_DAMAGE_ADD",
       "HOLY_ARROW_DAMAGE_ADD"},
      [](RuleContext& c) -> std::optional<std::string> { return Added(c, Skill<Projectile>(c).damageCoef); });
  AddRule(rules, {"SPLINTERS_COUNT", "FIRE_FAN_COUNT"}, [](RuleContext& c) -> std::optional<std::string> {
    // The count is an integer while Other takes a float, hence the cast.
    return Other(c, static_cast<float>(Skill<Projectile>(c).multicastProjectileCount));
  });
  AddRule(rules, {"CRIT_ARROW_CRIT_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    // The coefficient is a fraction of normal damage and is shown as a percentage: 1.5 becomes
    // 150.
    return Other(c, Skill<Projectile>(c).critCoef * 100);
  });
  AddRule(rules, {"ELECTRIC_ARROW_CHANCE", "STUN_ARROW_CHANCE"}, [](RuleContext& c) -> std::optional<std::string> {
    // The chance is kept as a fraction, so 0.25 is shown as 25.
    return Other(c, As<effects::ChanceApplyEffect>(Skill<Projectile>(c).hitEffect).chance * 100);
  });
  AddRule(rules, {"STUN_ARROW_STUN_TIME"}, [](RuleContext& c) -> std::optional<std::string> {
    // Four links deep: the skill's chance effect names an inner effect, that effect must apply a
    // buff, and the buff's duration is the value. A break at one of these links throws
    // ParamFailure.
    return Other(c, BuffOf(As<ApplyBuffEffect>(&ChanceInner(Skill<Projectile>(c)))).duration);
  });
  AddRule(rules, {"ELECTRIC_ARROW_CHAIN_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    // The cast is called for its check alone: a skill whose hit effect is not a chance effect
    // fails here, before the 0 is formatted.
    As<effects::ChanceApplyEffect>(Skill<Projectile>(c).hitEffect);
    return Damage(c, 0);
  });
  AddRule(rules, {"ELECTRIC_ARROW_CHAIN_ADD_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    // The chain's coefficient sits on the inner effect, not on the skill, whose own damageCoef
    // belongs to the direct hit.
    return Added(c, As<effects::ChainEffect>(&ChanceInner(Skill<Projectile>(c))).addDamageCoef);
  });
  AddRule(rules, {"POISON_ARROW_EFFECT"}, [](RuleContext& c) -> std::optional<std::string> {
    const auto& buff = As<effects::ChangeBaseParamsBuff>(&BuffOf(As<ApplyBuffEffect>(Skill<Projectile>(c).hitEffect)));
    // A resistance reduction is stored as a negative number and shown by its size: -15 becomes 15.
    return Other(c, std::abs(buff.resistAdd));
  });
  AddRule(rules, {"POISON_ARROW_EFFECT_TIME"}, [](RuleContext& c) -> std::optional<std::string> {
    // duration is a member of BuffBase as well, so the cast is there to reject a buff of another
    // kind, which keeps this rule in step with POISON_ARROW_EFFECT.
    const auto& buff = As<effects::ChangeBaseParamsBuff>(&BuffOf(As<ApplyBuffEffect>(Skill<Projectile>(c).hitEffect)));
    return Other(c, std::abs(buff.duration));
  });
  AddRule(rules, {"ARCANE_SEAL_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    // The seal's damage comes from the buff's own damageEffect, which must be a DamageEffect; the
    // arrow's direct damage has separate rules.
    return Damage(c, As<DamageEffect>(SealBuff(Skill<Projectile>(c), true).damageEffect).damage);
  });
  AddRule(rules, {"ARCANE_SEAL_ADD_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    return Added(c, As<DamageEffect>(SealBuff(Skill<Projectile>(c), true).damageEffect).skillDamageCoeff);
  });
  AddRule(rules, {"ARCANE_SEAL_RADIUS"}, [](RuleContext& c) -> std::optional<std::string> {
    const auto& seal = SealBuff(Skill<Projectile>(c), true);
    // front() on an empty list is undefined behaviour, so an empty list is turned into the usual
    // failure first.
    if (seal.gameEffects.empty()) throw ParamFailure{};
    // The first entry must be the spreading effect. Putting another effect ahead of it in the
    // asset makes the cast throw.
    return Other(c, As<effects::SpreadBuffEffect>(seal.gameEffects.front()).spreadRadius);
  });
  AddRule(rules, {"HOLY_SEAL_STACKS"}, [](RuleContext& c) -> std::optional<std::string> {
    // The stack limit is read from the buff of an ordinary hit, hence false.
    return Other(c, static_cast<float>(SealBuff(Skill<Projectile>(c), false).maxStacks));
  });
  AddRule(rules, {"HOLY_SEAL_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    return Damage(c, As<DamageEffect>(SealBuff(Skill<Projectile>(c), false).damageEffect).damage);
  });
  AddRule(rules, {"HOLY_SEAL_DAMAGE_ADD"}, [](RuleContext& c) -> std::optional<std::string> {
    return Added(c, As<DamageEffect>(SealBuff(Skill<Projectile>(c), false).damageEffect).skillDamageCoeff);
  });
}

void AddAreaRules(RuleMap& rules) {
  AddRule(rules, {"LAVA_BURST_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    // The explosion is held by name, so it is looked up before it can be narrowed to a
    // DamageEffect.
    return Damage(c, As<DamageEffect>(&EffectNamed(Skill<skills::ExplodeSkillDescription>(c).explodeEffect)).damage);
  });
  AddRule(rules, {"LAVA_BURST_ADD_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    const auto& blast = As<DamageEffect>(&EffectNamed(Skill<skills::ExplodeSkillDescription>(c).explodeEffect));
    return Added(c, blast.skillDamageCoeff);
  });
  AddRule(rules, {"FROST_NOVA_VALUE"}, [](RuleContext& c) -> std::optional<std::string> {
    // The nova's effect names a buff that must be an AddPerkBuff, and the text shows how long that
    // buff lasts.
    const auto& nova = Skill<skills::SelfExplosionSkillDescription>(c);
    const auto& apply = As<ApplyBuffEffect>(&EffectNamed(nova.selfExplosionEffect));
    return Other(c, As<effects::AddPerkBuff>(&BuffOf(apply)).duration);
  });
  // Both cones use one skill kind, with the damage on the skill itself instead of on an effect.
  AddRule(rules, {"FIRE_CONE_DAMAGE", "FROST_CONE_DAMAGE"}, [](RuleContext& c) -> std::optional<std::string> {
    return Damage(c, Skill<skills::ConeAttackSkillDescription>(c).damage);
  });
  AddRule(rules, {"FIRE_CONE_DAMAGE_ADD", "FROST_CONE_DAMAGE_ADD"}, [](RuleContext& c) -> std::optional<std::string> {
    return Added(c, Skill<skills::ConeAttackSkillDescription>(c).damageCoef);
  });
  AddRule(rules, {"FROST_STUN_VALUE"}, [](RuleContext& c) -> std::optional<std::string> {
    // Only the cone's additional gameEffect leads to the stun; the duration is that of the buff it
    // applies.
    const auto& apply = As<ApplyBuffEffect>(&EffectNamed(Skill<skills::ConeAttackSkillDescription>(c).gameEffect));
    return Other(c, As<effects::AddPerkBuff>(&BuffOf(apply)).duration);
  });
}

void AddSkillEffectRules(RuleMap& rules) {
  // Shared first step of the rules below: here the context names an entry of the skillEffects
  // family, not a skill, and the entry must apply a buff. The lambda is captured by value because
  // the rules outlive this function; a reference to it would dangle.
  const auto buff = [](const RuleContext& c) -> const effects::BuffBase& {
    return BuffOf(c.Source<ApplyBuffEffect>(F::skillEffects));
  };
  AddRule(rules, {"SCORCH_DAMAGE_PERCENT"}, [buff](RuleContext& c) -> std::optional<std::string> {
    // The tick deals a share of health stored as a fraction: 0.02 is shown as 2.
    return Other(c, As<DamageEffect>(buff(c).tickEffect).damageHealthPercent * 100);
  });
  AddRule(rules, {"SCORCH_TIME"}, [buff](RuleContext& c) -> std::optional<std::string> {
    return Other(c, buff(c).duration);
  });
  AddRule(rules, {"SCORCH_MAX_DAMAGE"}, [buff](RuleContext& c) -> std::optional<std::string> {
    // The cap is read from the same tick effect as the percentage, so both texts describe one
    // DamageEffect.
    return Other(c, static_cast<float>(As<DamageEffect>(buff(c).tickEffect).maxDamage));
  });
  AddRule(rules, {"RIGOR_STACKS"}, [buff](RuleContext& c) -> std::optional<std::string> {
    // The stack limit is read through ApplyOnHitGameEffectsBuff, so the cast is needed before the
    // field can be reached.
    return Other(c, static_cast<float>(As<ApplyOnHitGameEffectsBuff>(&buff(c)).maxStacks));
  });
  AddRule(rules, {"RIGOR_TIME"}, [buff](RuleContext& c) -> std::optional<std::string> {
    return Other(c, As<ApplyOnHitGameEffectsBuff>(&buff(c)).duration);
  });
  AddRule(rules, {"RIGOR_SLOW_EFFECT"}, [buff](RuleContext& c) -> std::optional<std::string> {
    const auto& rigor = As<ApplyOnHitGameEffectsBuff>(&buff(c));
    // The slow sits on a nested permanent buff. A speedMult of -0.3 gives -30, and abs shows it as
    // 30.
    return Other(c, std::abs(As<effects::ChangeBaseParamsBuff>(rigor.permanentBuff).speedMult * 100));
  });
}

}  // namespace

void AddSkillRules(RuleMap& rules) {
  AddProjectileRules(rules);
  AddAreaRules(rules);
  AddSkillEffectRules(rules);
  // Added last on purpose of order: AddRule keeps the first entry for a name, so a name that also
  // has a working rule above would keep that rule. When a skill kind arrives, give its names a
  // rule and take them out of this list.
  Later(rules,
        {// bouncing, plasma and arrow-volley projectiles
         "BOUNCE_PROJECTILE_DAMAGE", "BOUNCE_PROJECTILE_ADD_DAMAGE", "BOUNCE_PROJECTILE_CHARGES", "PLASMA_BALL_DAMAGE",
         "PLASMA_BALL_DAMAGE_ADD", "PLASMA_BALL_AOE_DAMAGE", "PLASMA_BALL_AOE_DAMAGE_ADD", "ARCANE_ARROWS_COUNT",
         "ARCANE_ARROWS_DAMAGE", "ARCANE_ARROWS_DAMAGE_ADD",
         // stealth, perk and ray skills
         "SHADOW_STEP_VALUE", "MONGOOSE_VALUE", "SOUL_ABSORBER_VALUE", "FORTUNE_VAL", "BLOODTHIRSTINESS_VAL",
         "RAY_DAMAGE", "RAY_ADD_DAMAGE", "RAY_TICK_TIME", "LIGHTNING_DAMAGE", "LIGHTNING_ADD_DAMAGE",
         "LIGHTNING_TICK_DAMAGE", "LIGHTNING_TICK_DAMAGE_ADD", "LIGHTNING_TICK_TIME",
         // thrown areas
         "SWAMP_SLOW_VALUE", "SWAMP_DAMAGE_VALUE", "SWAMP_ADD_DAMAGE_VALUE", "SWAMP_TIME_VALUE",
         // recharge, stun ray, mana and chance skills
         "TIME_SHIFT_CHANCE", "STUN_RAY_DAMAGE", "STUN_RAY_ADD_DAMAGE", "STUN_RAY_STUN_TIME", "IMPROVE_MANA_VALUE",
         "HORROR_VALUE", "OVERLOAD_CHANCE", "OVERLOAD_SPEED_CAST", "OVERLOAD_TIME", "MULTILIGHTNING_DAMAGE",
         "MULTILIGHTNING_ADD_DAMAGE", "MULTILIGHTNING_COEF",
         // summons, self buffs and trades
         "SHADOWCOPY_LIFETIME", "DISCIPLINE_VAL", "MEDICASTER_BUFF_VAL", "MEDICASTER_TIME", "ADAPTATION_VAL",
         "ADAPTATION_TIME", "BESTDEFENCE_VAL", "BESTDEFENCE_TIME", "GAMBIT_HP", "GAMBIT_RESIST", "GIFTOFNATURE_VAL",
         "ICE_WALL_TIME", "ARCAN_COPY_DAMAGE", "ARCAN_COPY_ADD_DAMAGE", "ARCAN_COPY_TIME", "ILLUSION_INVIS_TIME",
         "ILLUSION_HEALTH", "TRAP_TIME", "WRATH_OF_NATURE_DAMAGE", "WRTAH_OF_NATURE_ADD_DAMAGE",
         "WRATH_OF_NATURE_TICK_TIME", "WRATH_OF_NATURE_STUN_TIME",
         // pets
         "PET_IMPROVE_HEAL", "PET_IMPROVE_HEALTH", "PET_IMPROVE_SPEED", "PET_IMPROVE_RESIST", "PET_IMPROVE_SKILL_POWER",
         "PET_IMPROVE_DURATION", "ELEMENTAL_DAMAGE", "ELEMENTAL_DAMAGE_ADD", "ELEMENTAL_HP", "ELEMENTAL_HP_ADD",
         // bombs, rains and stat growth
         "FIRE_BOMB_DAMAGE", "FROST_BOMB_DAMAGE", "FIRE_BOMB_DAMAGE_ADD", "FROST_BOMB_DAMAGE_ADD", "FIRE_BOMB_TIME",
         "FROST_BOMB_STUN_VALUE", "FIRE_RAIN_DAMAGE", "FROST_RAIN_DAMAGE", "FIRE_RAIN_DAMAGE_ADD",
         "FROST_RAIN_DAMAGE_ADD", "FIRE_RAIN_TICK", "FROST_RAIN_TICK", "HEAL_AFTER_BATTLE_VAL", "STATS_BUY_ITEM_COUNT",
         "STATS_BUY_ITEM_VAL", "HP_MOBS_KILL_COUNT", "HP_MOBS_KILL_VAL", "DMG_FOR_KILL_MOBS_COUNT",
         "DMG_FOR_KILL_MOBS_VAL", "DMG_FOR_KILL_MOBS_MAX"});
}

}  // namespace settings::loc_rules
