#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace engine {
class GameObject;
}

namespace skills {

// Effects, buffs and the stat-change effects are named, as in AreaSkillDescriptions.h: the
// catalogues that hold them name skills themselves.

// A chance of a buff on the hero when it is hit.
class AdaptationSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "AdaptationSkill"; }

  std::string buff;
  float applyingChance = 0;

  static constexpr auto Fields() {
    using D = AdaptationSkillDescription;
    return engine::FieldTable{engine::Opt("buff", &D::buff), engine::Opt("applyingChance", &D::applyingChance)};
  }
};

// Damage that grows with every mobsToKill kills, up to maxDamage.
class AddDamageForKillMobsSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "AddDamageForKillMobsSkill"; }

  std::int32_t mobsToKill = 10;
  float addDamage = 0.01f;
  float maxDamage = 0.1f;

  static constexpr auto Fields() {
    using D = AddDamageForKillMobsSkillDescription;
    return engine::FieldTable{engine::Opt("mobsToKill", &D::mobsToKill), engine::Opt("addDamage", &D::addDamage),
                              engine::Opt("maxDamage", &D::maxDamage)};
  }
};

// A perk the hero holds while the skill is enabled.
class AddPerkSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "AddPerkSkill"; }

  // The perk as a single, non-stacking value of the hero's perks; nothing without them.
  void ImpactPerk(engine::GameObject& player) const;
  void RemovePerk(engine::GameObject& player) const;

  std::uint8_t perk = 0;  // a player::PerkType by number
  float perkValue = 0;

  static constexpr auto Fields() {
    using D = AddPerkSkillDescription;
    return engine::FieldTable{engine::Opt("perk", &D::perk), engine::Opt("perkValue", &D::perkValue)};
  }
};

// A stat change after every purchasesCount bought items.
class AddStatForBuyItemsSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "AddStatForBuyItemsSkill"; }

  std::string changePlayerParamsEffect;
  std::int32_t purchasesCount = 10;

  static constexpr auto Fields() {
    using D = AddStatForBuyItemsSkillDescription;
    return engine::FieldTable{engine::Opt("changePlayerParamsEffect", &D::changePlayerParamsEffect),
                              engine::Opt("purchasesCount", &D::purchasesCount)};
  }
};

// A stat change after every mobsToKill kills, optionally only while the hero takes no damage.
class AddStatsForKillMobsSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "AddStatsForKillMobsSkill"; }

  std::string changePlayerParamsEffect;
  bool dontGetDamage = true;
  std::int32_t mobsToKill = 10;

  static constexpr auto Fields() {
    using D = AddStatsForKillMobsSkillDescription;
    return engine::FieldTable{engine::Opt("changePlayerParamsEffect", &D::changePlayerParamsEffect),
                              engine::Opt("dontGetDamage", &D::dontGetDamage), engine::Opt("mobsToKill", &D::mobsToKill)};
  }
};

// A chance of an effect on hit, on the target or the hero.
class ApplyEffectSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ApplyEffectSkill"; }

  std::string gameEffect;
  float applyingChance = 0;
  bool applyOnOwner = false;

  static constexpr auto Fields() {
    using D = ApplyEffectSkillDescription;
    return engine::FieldTable{engine::Opt("gameEffect", &D::gameEffect), engine::Opt("applyingChance", &D::applyingChance),
                              engine::Opt("applyOnOwner", &D::applyOnOwner)};
  }
};

// A chance of an effect when the hero is damaged.
class ApplyEffectSkillWhenDamagedDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ApplyEffectWhenDamagedSkill"; }

  std::string gameEffect;
  float applyingChance = 0;

  static constexpr auto Fields() {
    using D = ApplyEffectSkillWhenDamagedDescription;
    return engine::FieldTable{engine::Opt("gameEffect", &D::gameEffect), engine::Opt("applyingChance", &D::applyingChance)};
  }
};

class BestDefenseSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "BestDefenseSkill"; }

  std::string buff;
  float chance = 0;

  static constexpr auto Fields() {
    using D = BestDefenseSkillDescription;
    return engine::FieldTable{engine::Opt("buff", &D::buff), engine::Opt("chance", &D::chance)};
  }
};

class DisciplineSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "DisciplineSkill"; }

  float spAmount = 0;  // skill power

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Opt("spAmount", &DisciplineSkillDescription::spAmount)};
  }
};

class GambitSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "GambitSkill"; }

  float hpChange = 0;
  float resistsChange = 0;

  static constexpr auto Fields() {
    using D = GambitSkillDescription;
    return engine::FieldTable{engine::Opt("hpChange", &D::hpChange), engine::Opt("resistsChange", &D::resistsChange)};
  }
};

class HealAfterBattleSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "HealAfterBattleSkill"; }

  std::string healBuffEffect;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Opt("healBuffEffect", &HealAfterBattleSkillDescription::healBuffEffect)};
  }
};

class ImproveManaSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ImproveManaSkill"; }

  float manaValue = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Opt("manaValue", &ImproveManaSkillDescription::manaValue)};
  }
};

class MedicasterSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "MedicasterSkill"; }

  std::string buff;
  float chance = 0;
  std::string pickupEffect;

  static constexpr auto Fields() {
    using D = MedicasterSkillDescription;
    return engine::FieldTable{engine::Opt("buff", &D::buff), engine::Opt("chance", &D::chance),
                              engine::Opt("pickupEffect", &D::pickupEffect)};
  }
};

// A chance that casting a spell of triggerSpellSlot's kind makes the hero's skills ready again.
class RechargeSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "TimeShiftSkill"; }

  std::string buff;
  SpellSlot triggerSpellSlot = SpellSlot::main;
  float rechargeChance = 0;

  static constexpr auto Fields() {
    using D = RechargeSkillDescription;
    return engine::FieldTable{engine::Opt("buff", &D::buff), engine::Opt("triggerSpellSlot", &D::triggerSpellSlot, ReadSpellSlot),
                              engine::Opt("rechargeChance", &D::rechargeChance)};
  }
};

class RetributionSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "RetributionSkill"; }

  static constexpr auto Fields() { return engine::FieldTable<>{}; }
};

}  // namespace skills
