/*
 * Loads the pet templates, checks them as they are read and finds one by name. Get keeps its
 * result in a slot, so the file is loaded on the first call and later calls reuse the pointer. A
 * failed read leaves an empty table in place, so callers of Find must be ready for null.
 */
#include "src/core/data/PetTemplates.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/DataColor.h"
#include "src/core/data/PowerupTemplates.h"

namespace core {
namespace {
// asset points either at the loaded table or at this slot's own fallback, so a copied slot could
// point into the one it came from.
struct PetTemplatesAsset {
  const PetTemplates* asset = nullptr;
  PetTemplates fallback;
};
}  // namespace

// Pets accept the same shape names as power-ups, so a change to that list changes both.
engine::MeshShape::Shape PetTemplates::ReadPetShape(const engine::DataReader& value) { return PowerupTemplates::ReadShape(value); }

engine::Color PetTemplates::ReadPetColor(const engine::DataReader& value) { return ReadColor32(value); }

const PetTemplates& PetTemplates::Get() {
  PetTemplatesAsset& slot = engine::ClientStatic<PetTemplatesAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<PetTemplates>("heroes/PetTemplates.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Pet templates not read, no pet can be made: ") + error.what());
      // With the slot set, later calls skip the load and the error is logged once per slot. Other
      // exception types are not caught and leave asset null, so the next call loads again.
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

// The match is exact and case-sensitive. The pointer leads into pets and lasts only as long as
// that vector is unchanged.
const PetTemplates::PetTemplate* PetTemplates::Find(const std::string& name) const {
  for (const PetTemplate& pet : pets) {
    if (pet.name == name) return &pet;
  }
  return nullptr;
}

void PetTemplates::AfterRead(const engine::DataReader& reader) const {
  std::set<std::string> names;
  for (const PetTemplate& pet : pets) {
    if (!names.insert(pet.name).second) reader.Fail("pets", "two pets are named " + pet.name);
    // NaN fails every comparison, so the negated form rejects it where maxHp < 1 would let it
    // through. Infinity passes the first test and needs isfinite.
    if (!(pet.maxHp >= 1) || !std::isfinite(pet.maxHp)) reader.Fail("pets", pet.name + " has some health");
    if (!(pet.resist >= 0) || !(pet.speed >= 0) || !(pet.lifeTime >= 0) || !(pet.resurectTime >= 0) || !(pet.height > 0)) {
      reader.Fail("pets", pet.name + ": resist, speed, height and times are not negative");
    }
    if (!std::isfinite(pet.damageCoef) || pet.damageCoef < 0) reader.Fail("damageCoef", pet.name + ": a pet's damage share is not negative");
    for (const PetSkillDescription& skill : pet.skills) {
      if (skill.kind != "PetMeeleAttackSkill" && skill.kind != "PetChargeSkill" && skill.kind != "PetApplyEffectSkill" &&
          skill.kind != "PetHealAfterBattleSkill" && skill.kind != "PetInvisibleSkill") {
        reader.Fail("skills", pet.name + ": no pet skill \"" + skill.kind + "\"");
      }
      // These limits cover every kind of skill, so one that never charges still needs a speed
      // above 0; the default of 10 passes.
      if (!(skill.range >= 0) || !(skill.cdTime >= 0) || !(skill.speed > 0) || !(skill.maxDistance >= 0)) {
        reader.Fail("skills", pet.name + ": a skill's range, cooldown, speed and run are positive");
      }
    }
  }
}

}  // namespace core
