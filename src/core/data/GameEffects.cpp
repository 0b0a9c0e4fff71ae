/*
 * Builds the table of effect assets from their data file and finds them by name. Each entry passes
 * through ReadKind, which picks the class from the entry's kind and reads that class's own fields;
 * FromData then fills in the fields common to all kinds and stores the object. Once the whole list
 * is stored, each effect gets a LinkEffects call, in which a kind can use Ref to resolve the other
 * effects it applies. The finished table owns the effects through shared pointers and hands them
 * out as const.
 */
#include "src/core/data/GameEffects.h"

#include <set>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "src/core/data/AddDynamicItem.h"
#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/AddOrbObject.h"
#include "src/core/data/PortalStonePickupEffect.h"
#include "src/core/data/AddPerkEffect.h"
#include "src/core/data/AddProjectileAoeEffect.h"
#include "src/core/data/AddProjectileEffect.h"
#include "src/core/data/AddSkillAmplifyEffect.h"
#include "src/core/data/AddSkillChangeDamageOnDistanceEffect.h"
#include "src/core/data/AddSkillPropertyEffect.h"
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/ApplyMutationEffect.h"
#include "src/core/data/ApplyRandomMutationEffect.h"
#include "src/core/data/ChageShieldGameEffect.h"
#include "src/core/data/ChainEffect.h"
#include "src/core/data/ChanceApplyEffect.h"
#include "src/core/data/ChangePlayerParamsEffect.h"
#include "src/core/data/DamageEffect.h"
#include "src/core/data/DamageEffectFromWeapon.h"
#include "src/core/data/ExplodeProjectileEffect.h"
#include "src/core/data/FrozenKeyPickupEffect.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GetAlchemistEssenceEffect.h"
#include "src/core/data/GetGoldEffect.h"
#include "src/core/data/GetItemResourceEffect.h"
#include "src/core/data/GetKeyEffect.h"
#include "src/core/data/GetManaEffect.h"
#include "src/core/data/GetResourceEffect.h"
#include "src/core/data/GetTokenEffect.h"
#include "src/core/data/GetXpEffect.h"
#include "src/core/data/HealEffect.h"
#include "src/core/data/HealPercentEffect.h"
#include "src/core/data/ImproveOrbEffect.h"
#include "src/core/data/IdentifyInventoryScrollsEffect.h"
#include "src/core/data/LearnConcretteSkillEffect.h"
#include "src/core/data/LearnPassiveSkillEffect.h"
#include "src/core/data/LearnPrivateSkillEffect.h"
#include "src/core/data/LearnSkillEffect.h"
#include "src/core/data/ManaRestoreEffect.h"
#include "src/core/data/PeriodicalEffect.h"
#include "src/core/data/RandomPerksEffect.h"
#include "src/core/data/RemoveRandomLevelUpPerk.h"
#include "src/core/data/RemoveSkillEffect.h"
#include "src/core/data/RerollTraderEffect.h"
#include "src/core/data/RetributionExplosionEffect.h"
#include "src/core/data/ShowMapEffect.h"
#include "src/core/data/SpawnEffect.h"
#include "src/core/data/SpawnMobPackEffect.h"
#include "src/core/data/SpreadBuffEffect.h"
#include "src/core/data/SummonPetEffect.h"
#include "src/core/data/StopDynamicItemEffect.h"
#include "src/core/data/UseDynamicItemEffect.h"
#include "src/core/data/SpawnMagicDefenderEffect.h"
#include "src/core/data/OpenSchemeEffect.h"
#include "src/core/data/OpenTomeEffect.h"
#include "src/core/data/ScrollOfLibrarianEffect.h"

namespace effects {

namespace {

// Reads a Kind with its own fields and moves it into a shared object held as the base class. The
// base's virtual destructor and virtual Apply keep the kind's behaviour behind that pointer.
template <class Kind>
std::shared_ptr<GameEffect> Read(const engine::DataReader& entry) {
  return std::make_shared<Kind>(entry.As<Kind>());
}

// The entry's kind with its own fields; the base kind does nothing when applied.
std::shared_ptr<GameEffect> ReadKind(const engine::DataReader& entry) {
  // An entry without a kind becomes a plain GameEffect: applying it does nothing, but it still has
  // a name and texts and can be found.
  const std::string kind = entry.Optional<std::string>("kind", "GameEffect");
  if (kind == "GameEffect") return std::make_shared<GameEffect>();
  if (kind == "HealEffect") return Read<HealEffect>(entry);
  if (kind == "HealPercentEffect") return Read<HealPercentEffect>(entry);
  if (kind == "AddPerkEffect") return Read<AddPerkEffect>(entry);
  if (kind == "ChageShieldGameEffect") return Read<ChageShieldGameEffect>(entry);
  if (kind == "GetXpEffect") return Read<GetXpEffect>(entry);
  if (kind == "ChangePlayerParamsEffect") return Read<ChangePlayerParamsEffect>(entry);
  if (kind == "GetGoldEffect") return Read<GetGoldEffect>(entry);
  if (kind == "ManaRestoreEffect") return Read<ManaRestoreEffect>(entry);
  if (kind == "GetAlchemistEssenceEffect") return Read<GetAlchemistEssenceEffect>(entry);
  if (kind == "RetributionExplosionEffect") return Read<RetributionExplosionEffect>(entry);
  if (kind == "ApplyBuffEffect") return Read<ApplyBuffEffect>(entry);
  if (kind == "SpreadBuffEffect") return Read<SpreadBuffEffect>(entry);
  if (kind == "GetTokenEffect") return Read<GetTokenEffect>(entry);
  if (kind == "GetResourceEffect") return Read<GetResourceEffect>(entry);
  if (kind == "RemoveSkillEffect") return Read<RemoveSkillEffect>(entry);
  if (kind == "AddInventoryItemEffect") return Read<AddInventoryItemEffect>(entry);
  if (kind == "PortalStonePickupEffect") return Read<PortalStonePickupEffect>(entry);
  if (kind == "FrozenKeyPickupEffect") return Read<FrozenKeyPickupEffect>(entry);
  if (kind == "AddDynamicItem") return Read<AddDynamicItem>(entry);
  // Kinds made directly, without Read, take nothing of their own from the entry; the common fields
  // are still filled in by FromData.
  if (kind == "UseDynamicItemEffect") return std::make_shared<UseDynamicItemEffect>();
  if (kind == "StopDynamicItemEffect") return std::make_shared<StopDynamicItemEffect>();
  if (kind == "RandomPerksEffect") return std::make_shared<RandomPerksEffect>();
  if (kind == "LearnPrivateSkillEffect") return std::make_shared<LearnPrivateSkillEffect>();
  if (kind == "RerollTraderEffect") return std::make_shared<RerollTraderEffect>();
  if (kind == "ShowMapEffect") return std::make_shared<ShowMapEffect>();
  if (kind == "ChainEffect") return Read<ChainEffect>(entry);
  if (kind == "DamageEffect") return Read<DamageEffect>(entry);
  if (kind == "DamageEffectFromWeapon") return Read<DamageEffectFromWeapon>(entry);
  if (kind == "ChanceApplyEffect") return Read<ChanceApplyEffect>(entry);
  if (kind == "PeriodicalEffect") return Read<PeriodicalEffect>(entry);
  if (kind == "GetKeyEffect") return std::make_shared<GetKeyEffect>();
  if (kind == "IdentifyInventoryScrollsEffect") return std::make_shared<IdentifyInventoryScrollsEffect>();
  if (kind == "LearnConcretteSkillEffect") return Read<LearnConcretteSkillEffect>(entry);
  if (kind == "LearnPassiveSkillEffect") return Read<LearnPassiveSkillEffect>(entry);
  if (kind == "LearnSkillEffect") return std::make_shared<LearnSkillEffect>();
  if (kind == "AddProjectileEffect") return Read<AddProjectileEffect>(entry);
  if (kind == "AddSkillAmplifyEffect") return Read<AddSkillAmplifyEffect>(entry);
  if (kind == "AddProjectileAoeEffect") return Read<AddProjectileAoeEffect>(entry);
  // Two kind names share the class AddProjectileAoeEffect. The flag is set after the fields are
  // read, so here the kind name decides it, whatever the read left there.
  if (kind == "AddImprovedProjectileAoeEffect") {
    auto improved = std::make_shared<AddProjectileAoeEffect>(entry.As<AddProjectileAoeEffect>());
    improved->improved = true;
    return improved;
  }
  if (kind == "ExplodeProjectileEffect") return std::make_shared<ExplodeProjectileEffect>();
  if (kind == "GetManaEffect") return Read<GetManaEffect>(entry);
  if (kind == "GetItemResourceEffect") return Read<GetItemResourceEffect>(entry);
  if (kind == "RemoveRandomLevelUpPerk") return Read<RemoveRandomLevelUpPerk>(entry);
  if (kind == "AddSkillChangeDamageOnDistanceEffect") return Read<AddSkillChangeDamageOnDistanceEffect>(entry);
  if (kind == "AddSkillPropertyEffect") return Read<AddSkillPropertyEffect>(entry);
  if (kind == "SpawnEffect") return Read<SpawnEffect>(entry);
  if (kind == "SpawnMobPackEffect") return Read<SpawnMobPackEffect>(entry);
  if (kind == "ApplyMutationEffect") return Read<ApplyMutationEffect>(entry);
  if (kind == "ApplyRandomMutationEffect") return std::make_shared<ApplyRandomMutationEffect>();
  if (kind == "AddOrbObject") return Read<AddOrbObject>(entry);
  if (kind == "ImproveOrbEffect") return Read<ImproveOrbEffect>(entry);
  if (kind == "SpawnMagicDefenderEffect") return Read<SpawnMagicDefenderEffect>(entry);
  if (kind == "OpenSchemeEffect") return Read<OpenSchemeEffect>(entry);
  if (kind == "OpenTomeEffect") return Read<OpenTomeEffect>(entry);
  if (kind == "ScrollOfLibrarianEffect") return Read<ScrollOfLibrarianEffect>(entry);
  if (kind == "SummonPetEffect") return Read<SummonPetEffect>(entry);
  // Reached when no branch matched. Fail does not return, which is why no return statement
  // follows; a new effect class needs its own branch above before data can name it.
  entry.Fail("kind", "no effect kind \"" + kind + "\"");
}

}  // namespace

const GameEffects& GameEffects::Get() { return engine::DataAssets::Load<GameEffects>("effects/GameEffects.json"); }

// Works in two passes: the first creates and stores every effect, the second links them. An effect
// may therefore name one that stands later in the file.
GameEffects GameEffects::FromData(const engine::DataReader& reader) {
  GameEffects result;
  std::set<std::string> names;
  // The same objects as in effects_, but not const: the table stores pointers to const, while
  // LinkEffects has to change the effect.
  std::vector<std::shared_ptr<GameEffect>> read;
  const engine::DataReader list = reader.Child("effects");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    // The kind comes first, since it creates the object; the common fields are then written over
    // whatever the kind's own read left in them.
    std::shared_ptr<GameEffect> effect = ReadKind(entry);
    effect->name = entry.Required<std::string>("name");
    // Defaults to the asset name, so name must be set before this line: an entry named "Heal"
    // without an effectName gets "Heal" as its key too.
    effect->effectName = entry.Optional<std::string>("effectName", effect->name);
    effect->effectDescription = entry.Optional<std::string>("effectDescription", "");
    effect->hintDescription = entry.Optional<std::string>("hintDescription", "");
    effect->isLocalHint = entry.Optional("isLocalHint", false);
    effect->showHint = entry.Optional("showHint", false);
    effect->applySound = entry.Optional<std::string>("applySound", "");
    effect->applyFx = entry.Optional<std::string>("applyFx", "");
    effect->fxLifeTime = entry.Optional("fxLifeTime", 1.0f);
    effect->useOnes = entry.Optional("useOnes", false);
    effect->isForMainProjectile = entry.Optional("isForMainProjectile", false);
    // insert reports false for a name already in the set. Find returns the first match, so a
    // second effect with the same name could never be reached by name.
    if (!names.insert(effect->name).second) entry.Fail("name", "another effect has this name");
    read.push_back(effect);
    // Moved only after read has its copy; effect is null from here on.
    result.effects_.push_back(std::move(effect));
  }
  // Both loops run in list order and the first pushes exactly one effect per entry, so read[i] was
  // made from list.At(i). Skipping an entry above would break that pairing and link effects with
  // another entry's fields.
  for (std::size_t i = 0; i < read.size(); ++i) read[i]->LinkEffects(list.At(i), result);
  // Whatever the linked effects point to stays in place: moving or copying the table touches only
  // the shared pointers, not the effects themselves.
  return result;
}

// Meant to be called from LinkEffects, when the table is complete; during the first pass, later
// entries would be missing. The reference belongs to the table and is good for as long as the
// effect is kept alive.
const GameEffect& GameEffects::Ref(const engine::DataReader& entry, std::string_view field,
                                    const GameEffect& from) const {
  const std::string name = entry.Required<std::string>(field);
  const GameEffect* found = Find(name);
  if (!found) entry.Fail(field, "no effect named \"" + name + "\"");
  // Addresses are compared, which is enough because each asset is a single object: an entry that
  // names itself finds the very object passed as from.
  if (found == &from) entry.Fail(field, "an effect does not apply itself");
  return *found;
}

// A linear scan with an exact, case-sensitive match, so the cost grows with the table; a caller
// that needs an effect often can keep the pointer while the table lives.
const GameEffect* GameEffects::Find(std::string_view name) const {
  for (const auto& effect : effects_) {
    if (effect->name == name) return effect.get();
  }
  return nullptr;
}

}  // namespace effects
