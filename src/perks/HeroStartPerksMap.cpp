/*
 * Turns perk data files into shared, read-only perk objects. The catalogue is read entry by entry:
 * ReadPerk picks a reader from kPerkClasses by the entry's class string, and Read fills the
 * object. Pool files hold only names, which are resolved against the catalogue, so a pool shares
 * the catalogue's objects and loading one loads the catalogue first. Both kinds of file reject a
 * repeated name, which lets Find stop at the first match.
 */
#include "src/perks/HeroStartPerksMap.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/DataAssets.h"
#include "src/perks/AddBaseParamValueStartPerk.h"
#include "src/perks/AddBuffPerk.h"
#include "src/perks/AddGoldPerk.h"
#include "src/perks/AddPetPerk.h"
#include "src/perks/AddKeyPerk.h"
#include "src/perks/AddHeroPerk.h"
#include "src/perks/AddProjectileHitEffectPerk.h"
#include "src/perks/AmplifyEffectsPerk.h"
#include "src/perks/CardsOpen.h"
#include "src/perks/ChangeBaseSkillPerk.h"
#include "src/perks/ChangeRerollsCount.h"
#include "src/perks/IdentifyScrolls.h"
#include "src/perks/ChangeStartPerksCount.h"
#include "src/perks/EnlightenedPerk.h"
#include "src/perks/HeroLevelPerk.h"
#include "src/perks/HeroPerkConfigAlchemistBoost.h"
#include "src/perks/HeroPerkConfigAlchemistPoison.h"
#include "src/perks/HeroPerkConfigAngelJustice.h"
#include "src/perks/HeroPerkConfigAngelRetribution.h"
#include "src/perks/HeroPerkConfigDemonCastMeteor.h"
#include "src/perks/HeroPerkConfigDemonHealing.h"
#include "src/perks/HeroPerkConfigPirateLuck.h"
#include "src/perks/HeroPerkConfigPirateMortalShot.h"
#include "src/perks/HeroPerkConfigMageCastProjectiles.h"
#include "src/perks/HeroPerkConfigMageEliteAndBossDamage.h"
#include "src/perks/HeroPerkConfigMonkAstralDouble.h"
#include "src/perks/HeroPerkConfigMonkQiStrike.h"
#include "src/perks/HeroPerkConfigNinjaAdditionalCritDamage.h"
#include "src/perks/HeroPerkConfigNinjaSuriken.h"
#include "src/perks/HeroPerkConfigPumpkinTreat.h"
#include "src/perks/HeroPerkConfigPumpkinTrick.h"
#include "src/perks/HeroPerkConfigRobotLightning.h"
#include "src/perks/HeroPerkConfigRobotTurret.h"
#include "src/perks/HeroPerkConfigVampireBite.h"
#include "src/perks/HeroPerkConfigVampireBloodBath.h"
#include "src/perks/HeroPerkConfigWerewolfClawsAttack.h"
#include "src/perks/HeroPerkConfigWerewolfVitality.h"
#include "src/perks/HeroPerkConfigWitchBroom.h"
#include "src/perks/HeroPerkConfigWitchSpiders.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/InventoryStartItemsPerk.h"
#include "src/perks/OpenHero.h"
#include "src/perks/ResourceValueGettingChangePerk.h"
#include "src/perks/SaveGoldStartPerk.h"
#include "src/perks/SetSkillOnStart.h"
#include "src/perks/SkillAmplifyPerk.h"

namespace perks {
namespace {

// Reads one perk of class T in a fixed order: the shared base fields, then T's own, then the
// check. AfterRead comes last because it judges the filled values. It is not virtual, but perk is
// still typed as T here, so a T that declares its own AfterRead gets that one called.
template <class T>
std::shared_ptr<const HeroStartPerk> Read(const engine::DataReader& entry) {
  auto perk = std::make_shared<T>();
  static constexpr auto kBase = HeroStartPerk::Fields();
  kBase.Read(entry, static_cast<HeroStartPerk&>(*perk));
  // The base class has no OwnFields, so this branch must not even be compiled for it.
  if constexpr (!std::is_same_v<T, HeroStartPerk>) {
    static constexpr auto kOwn = T::OwnFields();
    kOwn.Read(entry, *perk);
  }
  perk->AfterRead(entry);
  return perk;
}

using Reader = std::shared_ptr<const HeroStartPerk> (*)(const engine::DataReader&);

// Instantiates Read for T and pairs it with its name. A plain function pointer lets the whole
// table be a compile-time constant.
template <class T>
constexpr std::pair<std::string_view, Reader> PerkClass(std::string_view name) {
  return {name, &Read<T>};
}

// The strings are what data files write under "class", so changing one breaks the files that use
// it. A new perk class can be read only after it gets a row here.
constexpr std::pair<std::string_view, Reader> kPerkClasses[] = {
    PerkClass<HeroStartPerk>("HeroStartPerk"),
    PerkClass<AddBaseParamValueStartPerk>("AddBaseParamValueStartPerk"),
    PerkClass<AddBuffPerk>("AddBuffPerk"),
    PerkClass<AddGoldPerk>("AddGoldPerk"),
    PerkClass<AddHeroPerk>("AddHeroPerk"),
    PerkClass<AddKeyPerk>("AddKeyPerk"),
    PerkClass<AddPetPerk>("AddPetPerk"),
    PerkClass<AddProjectileHitEffectPerk>("AddProjectileHitEffectPerk"),
    PerkClass<AmplifyEffectsPerk>("AmplifyEffectsPerk"),
    PerkClass<CardsOpen>("CardsOpen"),
    PerkClass<ChangeBaseSkillPerk>("ChangeBaseSkillPerk"),
    PerkClass<ChangeRerollsCount>("ChangeRerollsCount"),
    PerkClass<ChangeStartPerksCount>("ChangeStartPerksCount"),
    PerkClass<EnlightenedPerk>("EnlightenedPerk"),
    PerkClass<HeroLevelPerk>("HeroLevelPerk"),
    PerkClass<IdentifyScrolls>("IdentifyScrolls"),
    PerkClass<InventoryStartItemsPerk>("InventoryStartItemsPerk"),
    PerkClass<HeroPerkConfigAlchemistBoost>("HeroPerkConfigAlchemistBoost"),
    PerkClass<HeroPerkConfigAlchemistPoison>("HeroPerkConfigAlchemistPoison"),
    PerkClass<HeroPerkConfigAngelJustice>("HeroPerkConfigAngelJustice"),
    PerkClass<HeroPerkConfigAngelRetribution>("HeroPerkConfigAngelRetribution"),
    PerkClass<HeroPerkConfigDemonCastMeteor>("HeroPerkConfigDemonCastMeteor"),
    PerkClass<HeroPerkConfigDemonHealing>("HeroPerkConfigDemonHealing"),
    PerkClass<HeroPerkConfigMageCastProjectiles>("HeroPerkConfigMageCastProjectiles"),
    PerkClass<HeroPerkConfigMageEliteAndBossDamage>("HeroPerkConfigMageEliteAndBossDamage"),
    PerkClass<HeroPerkConfigMonkAstralDouble>("HeroPerkConfigMonkAstralDouble"),
    PerkClass<HeroPerkConfigMonkQiStrike>("HeroPerkConfigMonkQiStrike"),
    PerkClass<HeroPerkConfigNinjaAdditionalCritDamage>("HeroPerkConfigNinjaAdditionalCritDamage"),
    PerkClass<HeroPerkConfigNinjaSuriken>("HeroPerkConfigNinjaSuriken"),
    PerkClass<HeroPerkConfigPirateLuck>("HeroPerkConfigPirateLuck"),
    PerkClass<HeroPerkConfigPirateMortalShot>("HeroPerkConfigPirateMortalShot"),
    PerkClass<HeroPerkConfigPumpkinTreat>("HeroPerkConfigPumpkinTreat"),
    PerkClass<HeroPerkConfigPumpkinTrick>("HeroPerkConfigPumpkinTrick"),
    PerkClass<HeroPerkConfigRobotLightning>("HeroPerkConfigRobotLightning"),
    PerkClass<HeroPerkConfigRobotTurret>("HeroPerkConfigRobotTurret"),
    PerkClass<HeroPerkConfigVampireBite>("HeroPerkConfigVampireBite"),
    PerkClass<HeroPerkConfigVampireBloodBath>("HeroPerkConfigVampireBloodBath"),
    PerkClass<HeroPerkConfigWerewolfClawsAttack>("HeroPerkConfigWerewolfClawsAttack"),
    PerkClass<HeroPerkConfigWerewolfVitality>("HeroPerkConfigWerewolfVitality"),
    PerkClass<HeroPerkConfigWitchBroom>("HeroPerkConfigWitchBroom"),
    PerkClass<HeroPerkConfigWitchSpiders>("HeroPerkConfigWitchSpiders"),
    PerkClass<OpenHero>("OpenHero"),
    PerkClass<ResourceValueGettingChangePerk>("ResourceValueGettingChangePerk"),
    PerkClass<SaveGoldStartPerk>("SaveGoldStartPerk"),
    PerkClass<SetSkillOnStart>("SetSkillOnStart"),
    PerkClass<SkillAmplifyPerk>("SkillAmplifyPerk"),
};

// A pool file: names resolved against the catalogue, sharing its assets.
struct StartPerksPoolFile {
  // The wrapper gives pool files a type, and so a FromData, of their own: their "perks" are names,
  // while the catalogue's are full objects.
  HeroStartPerksMap map;
  static StartPerksPoolFile FromData(const engine::DataReader& reader) {
    StartPerksPoolFile pool;
    const HeroStartPerksMap& catalogue = HeroStartPerksMap::Get();
    const engine::DataReader list = reader.Child("perks");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string name = list.At(i).As<std::string>();
      const HeroStartPerk* perk = catalogue.Find(name);
      // The lines below rely on Fail not returning, since perk is dereferenced without another
      // check.
      if (!perk) list.At(i).Fail("no start perk named " + name);
      if (pool.map.Find(name)) list.At(i).Fail("named twice: " + name);
      // shared_from_this joins the ownership the catalogue already has. A new shared_ptr made from
      // the raw pointer would delete the perk a second time.
      pool.map.perks.push_back(perk->shared_from_this());
    }
    return pool;
  }
};

}  // namespace

// The reference points inside the loaded file object, so it is valid only as long as DataAssets
// keeps that object.
const HeroStartPerksMap& HeroStartPerksMap::LoadPool(std::string_view relativePath) {
  return engine::DataAssets::Load<StartPerksPoolFile>(relativePath).map;
}

const HeroStartPerksMap& HeroStartPerksMap::Get() {
  return engine::DataAssets::Load<HeroStartPerksMap>("perks/HeroStartPerksMap.json");
}

std::shared_ptr<const HeroStartPerk> HeroStartPerksMap::ReadPerk(const engine::DataReader& entry) {
  // An entry without a class becomes a plain HeroStartPerk, which has the base fields only. The
  // comparison is exact, including case, and an unknown class fails the entry instead of falling
  // back to the base.
  const std::string className = entry.Optional<std::string>("class", "HeroStartPerk");
  for (const auto& [name, read] : kPerkClasses) {
    if (name == className) return read(entry);
  }
  entry.Fail("class", "not a perk class: " + className);
}

// Keeps the order of the file. Each perk is checked against those read before it, so for a
// repeated name the failure is reported on the later entry.
HeroStartPerksMap HeroStartPerksMap::FromData(const engine::DataReader& reader) {
  HeroStartPerksMap map;
  const engine::DataReader list = reader.Child("perks");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::shared_ptr<const HeroStartPerk> perk = ReadPerk(list.At(i));
    // A second perk of the same name could never be reached through Find, and a pool naming it
    // would get the first one.
    if (map.Find(perk->name)) list.At(i).Fail("name", "another perk has this name");
    map.perks.push_back(std::move(perk));
  }
  return map;
}

// Linear and case-sensitive. The pointer is borrowed from the map's shared ownership, and an
// unknown name gives null, which callers must check.
const HeroStartPerk* HeroStartPerksMap::Find(std::string_view name) const {
  for (const auto& perk : perks) {
    if (perk->name == name) return perk.get();
  }
  return nullptr;
}

}  // namespace perks
