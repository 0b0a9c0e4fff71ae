/*
 * Fills a rule map in which parameter names stand against small functions that produce the text
 * for them. A typical rule asks its RuleContext for the authored source of one family, views it as
 * a concrete kind, and formats one field, often after turning a fraction into a percentage. Talent
 * and potion rules go one step further, from the source to the perk or buff it refers to. A few
 * rules read the live hero, the run's director or the battle pass instead, and throw ParamFailure
 * when the object they need is absent. AddOtherRules is the way in and calls one helper per group.
 * Sources are read when a rule runs, not when it is added.
 */
#include <initializer_list>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/AddImmortalityMutationDescription.h"
#include "src/core/data/AddSkillAmplifyEffect.h"
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/ChangePlayerParamsEffect.h"
#include "src/core/data/DamageEffect.h"
#include "src/core/data/GetResourceEffect.h"
#include "src/core/data/GetXpEffect.h"
#include "src/core/data/HealPercentEffect.h"
#include "src/core/data/ManaRestoreEffect.h"
#include "src/core/data/MoneyBoxItemDescription.h"
#include "src/core/data/MutationBaseParamsDescription.h"
#include "src/core/data/MutationIncreasedMetabolismDescription.h"
#include "src/core/data/SorcererTrait.h"
#include "src/core/data/SpawnEffect.h"
#include "src/core/data/WitchTrait.h"
#include "src/effects/buffs/AddPerkBuff.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
#include "src/effects/buffs/ChangeModelBuff.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/buffs/DrunkenMasterBuff.h"
#include "src/effects/buffs/FuryBuff.h"
#include "src/effects/buffs/GoldChangeStatsBuff.h"
#include "src/effects/buffs/MutationForLevelBuff.h"
#include "src/effects/buffs/OnMobDieBuff.h"
#include "src/heroes/HeroesMap.h"
#include "src/heroes/TalantDefinition.h"
#include "src/items/usable/MoneyBoxController.h"
#include "src/perks/AddBaseParamValueStartPerk.h"
#include "src/perks/AddBuffPerk.h"
#include "src/perks/AddGoldPerk.h"
#include "src/effects/pets/ShadowsSpawner.h"
#include "src/perks/AddHeroPerk.h"
#include "src/perks/AmplifyEffectsPerk.h"
#include "src/perks/EnlightenedPerk.h"
#include "src/perks/HeroLevelPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/OpenHero.h"
#include "src/perks/ResourceValueGettingChangePerk.h"
#include "src/perks/SaveGoldStartPerk.h"
#include "src/perks/SetSkillOnStart.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/BattlePassData.h"
#include "src/run/GameManager.h"
#include "src/settings/localisation/LocalizationRules.h"
#include "src/skills/core/UISpellDatabase.h"

namespace settings::loc_rules {
namespace {

using effects::ApplyBuffEffect;
using effects::ChangeBaseParamsBuff;
using effects::ChangePlayerParamsEffect;
using perks::AddBaseParamValueStartPerk;
using perks::AmplifyEffectsPerk;
using F = LocalizationFamily;
using Text = std::optional<std::string>;

// A float field of the family's source of kind T, shown by show (after x100 when asked).
template <class T>
void AddField(RuleMap& rules, std::initializer_list<const char*> names, F family, float T::*field, bool x100,
              std::string (*show)(float)) {
  // The captures are copies because the rule is called long after this function's own parameters
  // are gone.
  AddRule(rules, names, [family, field, x100, show](RuleContext& c) -> Text {
    const float value = c.Source<T>(family).*field;
    return show(x100 ? value * 100 : value);
  });
}

// Whole numbers go through the same float formatting as the rest. A float holds integers exactly
// up to 16,777,216, so larger values may come out rounded.
std::string Shown(int value) { return Plain(static_cast<float>(value)); }

void AddStartPerkRules(RuleMap& rules) {
  // speedMult is a fraction, so it is scaled: 0.25 is shown as 25. The three flat additions below
  // are shown as authored.
  AddField(rules, {"SPEED_VAL"}, F::startPerks, &AddBaseParamValueStartPerk::speedMult, true, Plain);
  AddField(rules, {"HERCULES_PERK_VALUE"}, F::startPerks, &AddBaseParamValueStartPerk::maxHpAdd, false, Plain);
  AddField(rules, {"SPELL_POWER_VAL"}, F::startPerks, &AddBaseParamValueStartPerk::skillPowerAdd, false, Plain);
  AddField(rules, {"RESIST_VALUE"}, F::startPerks, &AddBaseParamValueStartPerk::resistAdd, false, Plain);
  // These names and the three in the next call read the same perkValue field, but here it is a
  // fraction and there a plain amount. A perkValue of 0.25 becomes 25 here, while a 3 in the next
  // group stays 3. A new name must join the group that matches how its asset is authored.
  AddField(rules,
           {"ITEM_FROM_GOLD_CHEST_CHANCE", "MANA_VAMP_VAL", "FAST_STUDY_VAL", "CHARISMA_VAL", "MANA_THREADS_VAL",
            "REGENERATION_VAL", "PETERMAN_VAL", "HYPNOSE_VAL"},
           F::startPerks, &perks::AddHeroPerk::perkValue, true, Plain);
  AddField(rules, {"REINFORCE_VAL", "HORSE_POWER_VAL", "ADVENTURER_VAL"}, F::startPerks, &perks::AddHeroPerk::perkValue,
           false, Plain);
  AddField(rules, {"ENLIGHTENED_VAL"}, F::startPerks, &perks::EnlightenedPerk::healCoef, true, Plain);
  // Here the perk is only a carrier and the number sits in the buff it holds. The rules that use
  // this helper each cast that buff to the kind owning their field, so the perk listed under a
  // name must carry exactly that kind of buff.
  const auto buff = [](const RuleContext& c) { return c.Source<perks::AddBuffPerk>(F::startPerks).buff; };
  AddRule(rules, {"DRUNKEN_MASTER_VAL"}, [buff](RuleContext& c) -> Text {
    return Plain(As<effects::DrunkenMasterBuff>(buff(c)).spPerBottle);
  });
  AddRule(rules, {"FURY_VAL_DMG"}, [buff](RuleContext& c) -> Text {
    // dmgPercent is a fraction despite its name, hence the factor: 0.5 is shown as 50.
    return Plain(As<effects::FuryBuff>(buff(c)).dmgPercent * 100);
  });
  AddRule(rules, {"GREED_VAL"}, [buff](RuleContext& c) -> Text {
    return Shown(As<effects::GoldChangeStatsBuff>(buff(c)).hpPerGold);
  });
  AddRule(rules, {"RAGE_PERK_MAX_VAL"}, [buff](RuleContext& c) -> Text {
    return Integer(As<effects::OnMobDieBuff>(buff(c)).maxStacks);
  });
  AddRule(rules, {"MUTANT_LEVEL_COUNT"}, [buff](RuleContext& c) -> Text {
    return Shown(As<effects::MutationForLevelBuff>(buff(c)).levelCount);
  });
  AddRule(rules, {"RICH_VAL"}, [](RuleContext& c) -> Text {
    return Shown(c.Source<perks::AddGoldPerk>(F::startPerks).goldVal);
  });
  AddRule(rules, {"HERO_LEVEL_VAL"}, [](RuleContext& c) -> Text {
    return Shown(c.Source<perks::HeroLevelPerk>(F::startPerks).levelNum);
  });
}

// Start of the chain for the talent rules: the context gives the talent, and TalentPerk or Scaled
// takes it from there.
const core::TalantDefinition& Talent(const RuleContext& c) { return c.Source<core::TalantDefinition>(F::talants); }

// A talent only refers to its perk through talent.perk, which is the key into HeroStartPerksMap.
// The amounts come from that shared perk asset, while the talent contributes the level counts, so
// editing the perk also changes other places that read it.
template <class T>
const T& TalentPerk(const core::TalantDefinition& talent) {
  return As<T>(perks::HeroStartPerksMap::Get().Find(talent.perk));
}

// A field of the talent's perk, times the owned levels (L), the next level (N) or once.
enum class Times { once, owned, next };

// Works on the raw field, before any percentage or truncation. With a value of 0.25, two owned
// levels and a next level of 3, the results are 0.25 for once, 0.5 for owned and 0.75 for next.
// With no level owned, the owned form is 0.
float Scaled(const core::TalantDefinition& talent, float value, Times times) {
  switch (times) {
    case Times::once:
      return value;
    case Times::owned:
      return value * static_cast<float>(talent.GetCurrentTalentValue());
    case Times::next:
      return value * static_cast<float>(talent.GetNextTalantValue());
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // still warn when a new enumerator is not handled.
  return value;
}

// Scales by level first, then multiplies by 100 and appends the suffix: 0.25 at two owned levels
// gives 50 followed by the suffix. The rule keeps the suffix as a bare pointer, so callers must
// pass text that lives as long as the rules do, such as a string literal.
template <class T>
void AddTalentPercent(RuleMap& rules, std::initializer_list<const char*> names, float T::*field, Times times,
                      const char* suffix = "%") {
  AddRule(rules, names, [field, times, suffix](RuleContext& c) -> Text {
    const auto& talent = Talent(c);
    return Plain(Scaled(talent, TalentPerk<T>(talent).*field, times) * 100) + suffix;
  });
}

void AddTalentRules(RuleMap& rules) {
  using P = AddBaseParamValueStartPerk;
  // The perk's amount for a single level, with no regard to how many levels the hero owns. The
  // loop variable's field is copied into each rule.
  for (const auto& [name, field] : {std::pair{"M_COURCE_TALANT_VALUE", &P::skillPowerAdd},
                                    std::pair{"TR_ROOM_TALANT_VALUE", &P::maxHpAdd},
                                    std::pair{"S_BODY_TALANT_VALUE", &P::maxManaAdd},
                                    std::pair{"ROCK_ARMOR_VAL", &P::resistAdd}}) {
    AddRule(rules, {name}, [field](RuleContext& c) -> Text { return Plain(TalentPerk<P>(Talent(c)).*field); });
  }
  // The total over the owned levels, cut to a whole number after the multiplication: 2.5 per level
  // at three levels is 7.5 and shows 7. Cutting before multiplying would give 6.
  for (const auto& [name, field] : {std::pair{"DAMAGE_FULL", &P::skillPowerAdd}, std::pair{"HEALTH_FULL", &P::maxHpAdd},
                                    std::pair{"DEFENCE_FULL", &P::resistAdd}}) {
    AddRule(rules, {name}, [field](RuleContext& c) -> Text {
      const auto& talent = Talent(c);
      return Integer(Trunc(Scaled(talent, TalentPerk<P>(talent).*field, Times::owned)));
    });
  }
  // The calls from here come largely in pairs over one field: Times::once describes a single level
  // and Times::owned the sum so far. Both names of a pair must keep reading the same field, or the
  // two numbers in a description stop agreeing.
  AddTalentPercent(rules, {"CONCENTRATION_TALANT_VALUE"}, &P::critChanceAdd, Times::once);
  AddTalentPercent(rules, {"CRIT_CHANCE_FULL"}, &P::critChanceAdd, Times::owned);
  AddTalentPercent(rules, {"TIME_CONTROL_VAL"}, &P::castSpeedAdd, Times::once);
  AddTalentPercent(rules, {"CAST_SPEED_FULL"}, &P::castSpeedAdd, Times::owned);
  AddTalentPercent(rules, {"SPEED_PERK_VAL"}, &P::speedMult, Times::once);
  AddTalentPercent(rules, {"LIFEFLOWS_TALANT_VALUE", "HEAL_DROP_CHANCE", "MORE_EXP", "MORE_GOLD_VAL"},
                   &AmplifyEffectsPerk::perkValue, Times::once);
  AddTalentPercent(rules, {"HEAL_FULL", "HEAL_DROP_CHANCE_FULL", "MORE_EXP_FULL", "MORE_GOLD_FULL"},
                   &AmplifyEffectsPerk::perkValue, Times::owned);
  AddTalentPercent(rules, {"TALENT_CHARGE_IMPROVED_VAL"}, &AmplifyEffectsPerk::perkValue, Times::once, "");
  // These describe what the next level would give, so the number already includes the level not
  // yet bought.
  AddTalentPercent(rules, {"TALENT_INCREASE_CONTROL_TIME", "TALENT_DAMAGE_ON_CONTROL_TARGET", "TALENT_SELLER_VALUE"},
                   &AmplifyEffectsPerk::perkValue, Times::next);
  AddTalentPercent(rules, {"FORCE_OPTIMIZATION_VAL"}, &perks::ResourceValueGettingChangePerk::resourceValue,
                   Times::next);
  // The perk works out the gold limit for a level itself, so the next level is handed to it
  // instead of being multiplied in through Scaled.
  AddRule(rules, {"TALENT_SAVE_GOLD_VALUE"}, [](RuleContext& c) -> Text {
    const auto& talent = Talent(c);
    return Shown(TalentPerk<perks::SaveGoldStartPerk>(talent).GetNextMaxGoldValue(talent.GetNextTalantValue()));
  });
  // Follows three references: the talent names its perk, the OpenHero perk names a hero, and
  // HeroesMap supplies the definition whose name is shown.
  AddRule(rules, {"HERO_NAME"}, [](RuleContext& c) -> Text {
    const auto& open = TalentPerk<perks::OpenHero>(Talent(c));
    return As<core::HeroDefinition>(core::HeroesMap::Get().Find(open.hero)).GetHeroName();
  });
  // The perk knows only the skill description, and the readable name is in the spell database, so
  // the records are searched for the one pointing at that same description object.
  AddRule(rules, {"START_SKILL_NAME"}, [](RuleContext& c) -> Text {
    const skills::SkillDescription* skill = TalentPerk<perks::SetSkillOnStart>(Talent(c)).skillDescription;
    std::string name;
    // The last record of the description names it.
    for (const skills::UISpellInfo& spell : skills::UISpellDatabase::Get().spells()) {
      // Compares addresses, not contents. There is no break, so a later match replaces an earlier
      // one.
      if (spell.skillDescription == skill) name = spell.GetSpellName();
    }
    // With no matching record the text is empty, which counts as an answer and not as a failure.
    return name;
  });
}

// A potion source is an effect that applies a buff, so the buff it refers to has to be resolved
// before a field can be read. It suits only potions whose effect is an ApplyBuffEffect.
const effects::BuffBase& PotionBuff(const RuleContext& c) {
  return BuffNamed(c.Source<ApplyBuffEffect>(F::potions).buff);
}

void AddPotionRules(RuleMap& rules) {
  using B = ChangeBaseParamsBuff;
  // One line of the table below: the names sharing a reader, the buff field and whether it is a
  // fraction. Names in one row can still show different numbers, because each is looked up to its
  // own source.
  struct Row {
    std::initializer_list<const char*> names;
    float B::*field;
    bool x100;
  };
  for (const Row& row : {Row{{"POTION_CRIT_VALUE", "POTION_CRIT2_VALUE"}, &B::critChanceAdd, true},
                         Row{{"POTION_CASTSPEED_VALUE", "POTION_CASTSPEED2_VALUE"}, &B::castSpeedAdd, true},
                         Row{{"POTION_DEF_RESIST", "POTION_DEF2_RESIST"}, &B::resistAdd, false},
                         Row{{"POTION_HP_VALUE", "POTION_HP2_VALUE"}, &B::maxHpAdd, false},
                         Row{{"POTION_SP_VALUE", "POTION_SP2_VALUE"}, &B::skillPowerAdd, false}}) {
    // The field and the flag are copied out of the row, which does not outlive the loop. A
    // critChanceAdd of 0.25 shows 25, while a maxHpAdd of 40 stays 40.
    AddRule(rules, row.names, [field = row.field, x100 = row.x100](RuleContext& c) -> Text {
      const float value = As<B>(&PotionBuff(c)).*field;
      return Plain(x100 ? value * 100 : value);
    });
  }
  // The number given as the potion's time is the buff's maxStacks, not its duration field.
  // Changing duration in the asset leaves these texts as they are.
  AddRule(rules,
      {"POTION_CRIT_TIME", "POTION_CRIT2_TIME", "POTION_DEF_TIME", "POTION_DEF2_TIME", "POTION_HP_TIME",
       "POTION_HP2_TIME", "POTION_SP_TIME", "POTION_SP2_TIME", "POTION_CASTSPEED_TIME", "POTION_CASTSPEED2_TIME"},
      [](RuleContext& c) -> Text { return Shown(As<B>(&PotionBuff(c)).maxStacks); });
  // Also reads maxStacks, but from the buff that changes the model, which needs a cast of its own.
  AddRule(rules, {"POTION_GOLEM_VAL", "POTION_LIZZARD_VAL"}, [](RuleContext& c) -> Text {
    return Shown(As<effects::ChangeModelBuff>(&PotionBuff(c)).maxStacks);
  });
  AddRule(rules, {"POTION_BOSS_DAMAGE_VAL", "POTION_MOBS_DAMAGE_VAL"}, [](RuleContext& c) -> Text {
    return Plain(As<effects::AddPerkBuff>(&PotionBuff(c)).perkValue * 100);
  });
  // This potion's effect grants a resource directly and has no buff, so it must not go through
  // PotionBuff.
  AddRule(rules, {"POTION_ULT_VAL"}, [](RuleContext& c) -> Text {
    return Shown(c.Source<effects::GetResourceEffect>(F::potions).resourceVal);
  });
}

// Scrolls are game effects of several kinds. A scroll that changes more than one stat has a name
// in each of the first three calls, all reading different fields of a ChangePlayerParamsEffect.
void AddScrollRules(RuleMap& rules) {
  using E = ChangePlayerParamsEffect;
  AddField(rules,
           {"SCROLL_DEF_RESIST", "SCROLL_DEF2_RESIST", "SCROLL_INFIRMITIES_RESIST", "SCROLL_INFIRMITIES2_RESIST"},
           F::scrolls, &E::resistAdd, false, Plain);
  AddField(rules, {"SCROLL_HPSP_HP", "SCROLL_HPSP2_HP", "SCROLL_INFIRMITIES_HP", "SCROLL_INFIRMITIES2_HP"}, F::scrolls,
           &E::maxHpAdd, false, Plain);
  AddField(rules, {"SCROLL_HPSP_SP", "SCROLL_HPSP2_SP", "SCROLL_INFIRMITIES_SP", "SCROLL_INFIRMITIES2_SP"}, F::scrolls,
           &E::skillPowerAdd, false, Plain);
  // The hero has no mana pool to raise yet.
  AddRule(rules, {"SCROLL_WISDOM_VALUE", "SCROLL_WISDOM2_VALUE"}, [](RuleContext&) -> Text { throw ParamLater{}; });
  // healPercent is stored as a fraction: 0.25 shows 25.
  AddField(rules, {"SCROLL_HEAL_VALUE", "SCROLL_HEAL2_VALUE"}, F::scrolls, &effects::HealPercentEffect::healPercent,
           true, Plain);
  AddRule(rules, {"SCROLL_DAMAGE_VALUE", "SCROLL_DAMAGE2_VALUE"}, [](RuleContext& c) -> Text {
    return Shown(c.Source<effects::DamageEffect>(F::scrolls).damage);
  });
  // Added damage grows with the hero's skill power: a coefficient of 1.5 at 25 skill power is 37.5
  // and shows 37. Without a hero, as in the menu, the formula text is returned so that the
  // description still reads.
  AddRule(rules, {"SCROLL_ADD_DAMAGE_VALUE"}, [](RuleContext& c) -> Text {
    const float coef = c.Source<effects::DamageEffect>(F::scrolls).skillDamageCoeff;
    const player::PlayerParams* params = c.manager.GetPlayerParams();
    if (!params) return std::string(LocalizationManager::kNoHeroAddedDamage);
    return Integer(Trunc(coef * params->skillPower.GetValue()));
  });
  // The minimum and maximum come from the same kind of effect, so both names should be listed
  // under one source for the range to fit together.
  AddRule(rules, {"SCROLL_LIBRARIAN_MIN", "SCROLL_LIBRARIAN2_MIN"}, [](RuleContext& c) -> Text {
    return Shown(c.Source<effects::SpawnEffect>(F::scrolls).minCountSpawn);
  });
  AddRule(rules, {"SCROLL_LIBRARIAN_MAX", "SCROLL_LIBRARIAN2_MAX"}, [](RuleContext& c) -> Text {
    return Shown(c.Source<effects::SpawnEffect>(F::scrolls).maxCountSpawn);
  });
  AddField(rules, {"SCROLL_EXPIERENCE_VAL", "SCROLL_EXPIERENCE2_VAL"}, F::scrolls, &effects::GetXpEffect::expPercent,
           true, Plain);
}

// Unlike PotionBuff, the family lists the buff itself. Fields common to all buffs can be read
// straight from the result, while those of one kind need a cast.
const effects::BuffBase& Buff(const RuleContext& c) { return c.Source<effects::BuffBase>(F::buffs); }

void AddBuffRules(RuleMap& rules) {
  // For example, a duration of 4 with a tickTime of 2 is two ticks, and at a healPercent of 0.25
  // each that makes 50. The tickTime must not be zero, and the tick effect must be a
  // HealPercentEffect.
  AddRule(rules, {"HEAL_BUFF_VAL", "BIGHEAL_BUFF_VAL", "WELLHEAL_BUFF_VAL"}, [](RuleContext& c) -> Text {
    const auto& buff = Buff(c);
    // Ticks over the buff's time, each healing its percent.
    return Plain(buff.duration / buff.tickTime * As<effects::HealPercentEffect>(buff.tickEffect).healPercent * 100);
  });
  // The pause between two ticks, not the length of the buff, although most of these names end in
  // TIME.
  AddRule(rules, {"HEAL_BUFF_TIME", "BIGHEAL_BUFF_TIME", "RESTORE_BUFF_TIME", "INSANITY_PERIOD"},
      [](RuleContext& c) -> Text { return Plain(Buff(c).tickTime); });
  // The full length of the buff. OVERLOAD_BUFF_TIME belongs here and not with the other TIME
  // names, because it reads duration.
  AddRule(rules, {"HEAL_BUFF_DURATION", "BIGHEAL_BUFF_DURATION", "WELLHEAL_BUFF_DURATION", "OVERLOAD_BUFF_TIME"},
      [](RuleContext& c) -> Text { return Plain(Buff(c).duration); });
  AddRule(rules, {"RESTORE_BUFF_VAL"}, [](RuleContext& c) -> Text {
    return Plain(As<effects::ManaRestoreEffect>(Buff(c).tickEffect).manaPercent * 100);
  });
  AddRule(rules, {"OVERLOAD_BUFF_SPEED"}, [](RuleContext& c) -> Text {
    return Plain(As<ChangeBaseParamsBuff>(&Buff(c)).castSpeedAdd * 100);
  });
  AddRule(rules, {"INSANITY_VAL"}, [](RuleContext& c) -> Text {
    return Integer(As<effects::DamageEffect>(Buff(c).tickEffect).damage);
  });
  AddRule(rules, {"WELLXP_BUFF_VAL"}, [](RuleContext& c) -> Text {
    return Plain(As<effects::AddPerkBuff>(&Buff(c)).perkValue * 100);
  });
  // As with the potions, the time shown is maxStacks.
  AddRule(rules, {"WELLXP_BUFF_TIME"}, [](RuleContext& c) -> Text {
    return Shown(As<effects::AddPerkBuff>(&Buff(c)).maxStacks);
  });
  // A slow is a negative speedMult, and the sentence around the number already says it slows, so
  // the sign is dropped: -0.25 shows 25. The manager adds the colour here, unlike the plain rules
  // around it.
  AddRule(rules, {"RIGOR_SLOW_VAL"}, [](RuleContext& c) -> Text {
    return c.manager.GetOtherValueFormat(std::abs(As<ChangeBaseParamsBuff>(&Buff(c)).speedMult) * 100);
  });
  // The asset serves only to supply the buff's name. The amount is read from the buff of that name
  // now on the hero, since curHpAdd belongs to the running buff, and without the hero's buffs
  // there is no number to give.
  AddRule(rules, {"GREEDY_BUFF_VAL"}, [](RuleContext& c) -> Text {
    const auto& asset = As<effects::GoldChangeStatsBuff>(&Buff(c));
    const effects::CurrentBuffs* current = c.manager.GetCurrentBuffs();
    if (!current) throw ParamFailure{};
    return Integer(As<effects::GoldChangeStatsBuff>(current->FindBuff(asset.name)).curHpAdd());
  });
}

// The same effect kind and fields as the stat scrolls, read from another family. Chances and
// speeds are fractions and are scaled by 100, while health, resistance and skill power are flat.
void AddLevelUpRules(RuleMap& rules) {
  using E = ChangePlayerParamsEffect;
  AddField(rules, {"LVLUP_EFFECT_CRIT_VAL"}, F::levelUpEffects, &E::critChanceAdd, true, Plain);
  AddField(rules, {"LVLUP_EFFECT_CAST_SPEED_VAL"}, F::levelUpEffects, &E::castSpeedAdd, true, Plain);
  AddField(rules, {"LEVELUP_EFFECT_HP_VAL"}, F::levelUpEffects, &E::maxHpAdd, false, Plain);
  AddField(rules, {"LEVELUP_EFFECT_SPEED_VAL"}, F::levelUpEffects, &E::speedMult, true, Plain);
  AddField(rules, {"LEVELUP_EFFECT_RESIST_VAL"}, F::levelUpEffects, &E::resistAdd, false, Plain);
  AddField(rules, {"LEVELUP_EFFECT_SP_VAL"}, F::levelUpEffects, &E::skillPowerAdd, false, Plain);
}

void AddItemMutationTraitRules(RuleMap& rules) {
  AddRule(rules, {"MONEYBOX_VAL", "IMPROVED_MONEYBOX_VAL"}, [](RuleContext& c) -> Text {
    return Integer(c.Source<items::MoneyBoxItemDescription>(F::items).value);
  });
  // The items family may list a game effect as well as an item description, which is what lets
  // this rule and the next ask for an AddSkillAmplifyEffect. The sign is dropped, so a coefficient
  // of -0.25 shows 25.
  AddRule(rules, {"PRISM_VAL"}, [](RuleContext& c) -> Text {
    return Plain(std::abs(c.Source<effects::AddSkillAmplifyEffect>(F::items).projDamageCoef) * 100);
  });
  AddRule(rules, {"STRANGE_MIRROR_COEF"}, [](RuleContext& c) -> Text {
    return Plain(std::abs(c.Source<effects::AddSkillAmplifyEffect>(F::items).amplifierData) * 100);
  });
  AddField(rules, {"MUTATION_STONESKIN_TIME"}, F::mutations, &player::AddImmortalityMutationDescription::immortalTime,
           false, Plain);
  AddField(rules, {"MUTATION_INCR_METABOLISM"}, F::mutations,
           &player::MutationIncreasedMetabolismDescription::increaseHealingPercent, true, Plain);
  // These mutations keep their stat changes in a nested game effect, so the rules below reach the
  // fields through it. The effect must be a ChangePlayerParamsEffect.
  const auto params = [](const RuleContext& c) -> const ChangePlayerParamsEffect& {
    return As<ChangePlayerParamsEffect>(c.Source<player::MutationBaseParamsDescription>(F::mutations).gameEffect);
  };
  AddRule(rules, {"MUTATION_MUSCLE_MASS"}, [params](RuleContext& c) -> Text { return Plain(params(c).maxHpAdd); });
  AddRule(rules, {"MUTATION_SENSITIVITY_MAGIC"}, [params](RuleContext& c) -> Text {
    return Plain(params(c).skillPowerAdd);
  });
  // The hero has no mana pool to raise yet.
  AddRule(rules, {"MUTATION_INCR_MANA"}, [](RuleContext&) -> Text { throw ParamLater{}; });
  // Trait numbers are fractions shown as percentages in the manager's coloured format.
  AddRule(rules, {"WHITCH_TRAIT_VAL"}, [](RuleContext& c) -> Text {
    return c.manager.GetOtherValueFormat(c.Source<core::WitchTrait>(F::traits).startChance * 100);
  });
  AddRule(rules, {"SORCERER_TRAIT_VAL"}, [](RuleContext& c) -> Text {
    return c.manager.GetOtherValueFormat(c.Source<core::SorcererTrait>(F::traits).levelDmgCoef * 100);
  });
}

void AddHeroRules(RuleMap& rules) {
  // Shows the total gathered so far by the running buff, whereas DRUNKEN_MASTER_VAL shows the
  // authored amount per bottle. Two absences are told apart: no buff component is a failure, but a
  // hero without this buff gets 0 and a log entry.
  AddRule(rules, {"DRUNKEN_MASTER_BUFF_VAL"}, [](RuleContext& c) -> Text {
    const effects::CurrentBuffs* current = c.manager.GetCurrentBuffs();
    if (!current) throw ParamFailure{};
    // The cast gives null both when nothing is found and when the found buff is of another kind,
    // so one check covers both.
    const auto* buff = dynamic_cast<const effects::DrunkenMasterBuff*>(current->FindBuff("DrunkenMasterBuff"));
    if (!buff) {
      engine::Log::Error("You havent DrunkenMaster Buff ");
      return Plain(0);
    }
    return Plain(buff->GetTotalSp());
  });
  // The own hero's chance to raise a killed mob as a shadow, in whole percent.
  AddRule(rules, {"SHADOW_CHANCE_VAL"}, [](RuleContext& c) -> Text {
    // A missing hero and a hero without a spawner both end as a null spawner and take the same
    // failure path.
    const engine::GameObject* hero = c.manager.Hero();
    const auto* spawner = hero ? hero->GetComponent<effects::ShadowsSpawner>() : nullptr;
    if (!spawner) throw ParamFailure{};
    // The cast drops the fraction and does not round: 0.375 becomes 37.
    return Integer(static_cast<int>(spawner->GetSpawnChance() * 100));
  });
  // The gold in the money box the hero carries: each pickup is a copy of the item, so the hero's
  // own box is asked, not the item asset.
  AddRule(rules, {"MONEYBOX_CUR_VAL"}, [](RuleContext& c) -> Text {
    const engine::GameObject* hero = c.manager.Hero();
    const auto* box = hero ? hero->GetComponent<items::MoneyBoxController>() : nullptr;
    if (!box) throw ParamFailure{};
    return Integer(box->CurGoldCount());
  });
  // The run's director names the portal of the stone the hero carries.
  AddRule(rules, {"PORTAL_NAME"}, [](RuleContext& c) -> Text {
    // Passes the requested name on and returns the director's answer unchanged, so the wording is
    // decided there.
    run::GameManager* director = engine::Singleton<run::GameManager>::Get();
    if (!director) throw ParamFailure{};
    return director->GetParameterValue(c.name);
  });
  // The pass season's number reads the same in every text, in or out of the pass windows.
  AddRule(rules, {"SEASON_NUMBER"}, [](RuleContext&) -> Text {
    return Integer(progression::BattlePassData::GetBattlePassSeasonNumber());
  });
}

}  // namespace

// The only function here visible to other sources. The helpers sit in an unnamed namespace, so a
// new group has no effect until it is called from this list.
void AddOtherRules(RuleMap& rules) {
  AddStartPerkRules(rules);
  AddTalentRules(rules);
  AddPotionRules(rules);
  AddScrollRules(rules);
  AddBuffRules(rules);
  AddLevelUpRules(rules);
  AddItemMutationTraitRules(rules);
  AddHeroRules(rules);
}

}  // namespace settings::loc_rules
