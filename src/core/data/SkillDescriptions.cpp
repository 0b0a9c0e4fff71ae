/*
 * Builds the list of skill descriptions from data and finds them by name. Each entry's "kind" is
 * looked up in a table of reader functions, and the chosen reader creates the matching class,
 * fills the common fields, then its own, and last refuses keys that neither set knows. The results
 * are kept behind base class pointers in file order. Names are checked for duplicates while
 * loading, which lets the lookups stop at the first match.
 */
#include "src/core/data/SkillDescriptions.h"

#include <set>
#include <string>
#include <string_view>

#include "engine/DataAssets.h"
#include "src/core/data/AreaEffectSkillDescriptions.h"
#include "src/core/data/AreaSkillDescriptions.h"
#include "src/core/data/BlinkSkillDescription.h"
#include "src/core/data/BombSkillDescriptions.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/core/data/MovementSkillDescriptions.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/core/data/SummonSkillDescriptions.h"
#include "src/core/data/VolleySkillDescriptions.h"
#include "src/core/data/WrathOfNatureSkillDescription.h"

namespace skills {

namespace {
// A key that is neither common nor in the class's own table is a typo or a field of another class.
template <class Table>
void RefuseUnknownFields(const engine::DataReader& entry, const Table& own) {
  // Goes over the keys present in the entry rather than the table's fields, since a misspelt
  // optional key would otherwise leave its default in place unnoticed. For example, "castTme" in
  // an entry fails here instead of leaving castTime at 0.19.
  for (const auto& item : entry.json().items()) {
    const std::string& key = item.key();
    bool known = SkillDescription::IsCommonField(key);
    own.ForEach([&](const auto& field) { known = known || field.name == key; });
    if (!known) entry.Fail(key, "unknown field");
  }
}

// The reader for classes that list their own fields in Fields(). It works on the concrete type,
// because that table's member pointers belong to the class, and gives the object up as a base
// pointer only at the end.
template <class Description>
std::shared_ptr<SkillDescription> Read(const engine::DataReader& entry) {
  auto description = std::make_shared<Description>();
  description->ReadFields(entry);
  Description::Fields().Read(entry, *description);
  RefuseUnknownFields(entry, Description::Fields());
  return description;
}

// Like Read, but the class fills its own part through ReadProjectileFields. The key check uses
// CastProjectileSkillDescription's table for every class read this way, so a key outside that
// table and the common fields is refused.
template <class Description>
std::shared_ptr<SkillDescription> ReadProjectile(const engine::DataReader& entry) {
  auto description = std::make_shared<Description>();
  description->ReadFields(entry);
  description->ReadProjectileFields(entry);
  RefuseUnknownFields(entry, CastProjectileSkillDescription::Fields());
  return description;
}

// The plain base has no fields of its own, so it is checked against an empty table and only the
// common keys and "kind" pass.
std::shared_ptr<SkillDescription> ReadBase(const engine::DataReader& entry) {
  auto description = std::make_shared<SkillDescription>();
  description->ReadFields(entry);
  RefuseUnknownFields(entry, engine::FieldTable<>{});
  return description;
}

// Pairs a kind's name in the data with the function that reads it; the template readers fit one
// pointer type because all of them return the base.
struct Kind {
  std::string_view name;
  std::shared_ptr<SkillDescription> (*read)(const engine::DataReader&);
};
// A new description class must be added here before data can use it. The name is compared exactly,
// including case, and must be unique in the table, because the search in FromData would let a
// later duplicate win.
constexpr Kind kKinds[] = {
    {"SkillDescription", ReadBase},
    {"CastProjectileSkillDescription", ReadProjectile<CastProjectileSkillDescription>},
    {"ConeAttackSkillDescription", Read<ConeAttackSkillDescription>},
    {"ExplodeSkillDescription", Read<ExplodeSkillDescription>},
    {"SelfExplosionSkillDescription", Read<SelfExplosionSkillDescription>},
    {"BlinkSkillDescription", Read<BlinkSkillDescription>},
    {"AdaptationSkillDescription", Read<AdaptationSkillDescription>},
    {"AddDamageForKillMobsSkillDescription", Read<AddDamageForKillMobsSkillDescription>},
    {"AddPerkSkillDescription", Read<AddPerkSkillDescription>},
    {"AddStatForBuyItemsSkillDescription", Read<AddStatForBuyItemsSkillDescription>},
    {"AddStatsForKillMobsSkillDescription", Read<AddStatsForKillMobsSkillDescription>},
    {"ApplyEffectSkillDescription", Read<ApplyEffectSkillDescription>},
    {"ApplyEffectSkillWhenDamagedDescription", Read<ApplyEffectSkillWhenDamagedDescription>},
    {"BestDefenseSkillDescription", Read<BestDefenseSkillDescription>},
    {"DisciplineSkillDescription", Read<DisciplineSkillDescription>},
    {"GambitSkillDescription", Read<GambitSkillDescription>},
    {"HealAfterBattleSkillDescription", Read<HealAfterBattleSkillDescription>},
    {"ImproveManaSkillDescription", Read<ImproveManaSkillDescription>},
    {"MedicasterSkillDescription", Read<MedicasterSkillDescription>},
    {"RechargeSkillDescription", Read<RechargeSkillDescription>},
    {"RetributionSkillDescription", Read<RetributionSkillDescription>},
    {"ChainCastSkillDescription", Read<ChainCastSkillDescription>},
    {"PowerRaySkillDescription", Read<PowerRaySkillDescription>},
    {"StunRaySkillDescription", Read<StunRaySkillDescription>},
    {"ChargeSkillDescription", Read<ChargeSkillDescription>},
    {"JumpSkillDescription", Read<JumpSkillDescription>},
    {"BlinkToObjectSkillDescription", Read<BlinkToObjectSkillDescription>},
    {"ArcaneCopySkillDescription", Read<ArcaneCopySkillDescription>},
    {"IllusionSkillDescription", Read<IllusionSkillDescription>},
    {"InvisibleSkillDescription", Read<InvisibleSkillDescription>},
    {"StoneFormSkillDescription", Read<StoneFormSkillDescription>},
    {"TransformToProjectileSkillDescription", Read<TransformToProjectileSkillDescription>},
    {"SummonSkillDescription", Read<SummonSkillDescription>},
    {"PetControllSkillDescription", Read<PetControllSkillDescription>},
    {"DruidImprovePetsSkillDescription", Read<DruidImprovePetsSkillDescription>},
    {"IceWallSkillDescription", Read<IceWallSkillDescription>},
    {"VoidZoneSkillDescription", Read<VoidZoneSkillDescription>},
    {"ThrowAreaEffectSkillDescription", Read<ThrowAreaEffectSkillDescription>},
    {"ArcaneArrowsSkillDescription", Read<ArcaneArrowsSkillDescription>},
    {"BounceProjectileSkillDescription", Read<BounceProjectileSkillDescription>},
    {"CastMultiProjectileSkillDescription", ReadProjectile<CastMultiProjectileSkillDescription>},
    {"MultiCastProjectileSkillDescription", Read<MultiCastProjectileSkillDescription>},
    {"PlasmaBallSkillDescription", Read<PlasmaBallSkillDescription>},
    {"WrathOfNatureSkillDescription", Read<WrathOfNatureSkillDescription>},
    {"BombSkillDescription", Read<BombSkillDescription>},
    {"LightningStrikeSkillDescription", Read<LightningStrikeSkillDescription>},
};
}  // namespace

const SkillDescriptions& SkillDescriptions::Get() {
  return engine::DataAssets::Load<SkillDescriptions>("skills/SkillDescriptions.json");
}

// Reads the entries in order, each one in three steps: find the kind, read the entry, check its
// name.
SkillDescriptions SkillDescriptions::FromData(const engine::DataReader& reader) {
  SkillDescriptions result;
  const engine::DataReader list = reader.Child("skills");
  // Lives only for this load, to spot a repeated name without searching the list again for each
  // entry.
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    // An entry without "kind" becomes a plain SkillDescription, which is itself a row of the
    // table.
    const std::string kind = entry.Optional<std::string>("kind", "SkillDescription");
    const Kind* known = nullptr;
    for (const Kind& k : kKinds) {
      if (k.name == kind) known = &k;
    }
    // The reader is called through this pointer next, so an unknown kind must not get past this
    // point.
    if (!known) entry.Fail("kind", "no skill description class \"" + kind + "\"");
    std::shared_ptr<SkillDescription> skill = known->read(entry);
    // Comes after the read because the name is filled by ReadFields. insert reports false in
    // second when the name is already in the set, so the second of two equal names fails.
    if (!names.insert(skill->name).second) entry.Fail("name", "another skill has this name");
    // From here on the description is held as const, so users of the list can share it but not
    // change it.
    result.skills_.push_back(std::move(skill));
  }
  return result;
}

// A linear search with an exact match. The pointer still belongs to the list and must not be
// deleted or kept longer than the description lives.
const SkillDescription* SkillDescriptions::Find(std::string_view name) const {
  for (const auto& skill : skills_) {
    if (skill->name == name) return skill.get();
  }
  return nullptr;
}

// The cast gives nullptr both when Find found nothing and when the skill is of another class; a
// class derived from CastProjectileSkillDescription matches too.
const CastProjectileSkillDescription* SkillDescriptions::FindProjectile(std::string_view name) const {
  return dynamic_cast<const CastProjectileSkillDescription*>(Find(name));
}

}  // namespace skills
