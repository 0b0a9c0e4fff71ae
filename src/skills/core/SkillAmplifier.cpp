/*
 * Collects projectile amplifiers per skill description and answers questions about them.
 * AddSkillAmplifier is the one place that writes entries, creating one on a description's first
 * amplifier; the queries go through the two Find overloads. Descriptions are matched by address,
 * so callers must pass the same shared object each time and not an equal copy.
 */
#include "src/skills/core/SkillAmplifier.h"

#include <algorithm>

#include "engine/MethodTable.h"

namespace skills {

void SkillAmplifier::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &SkillAmplifier::OnDespawned); }

// The result points into the vector, so it holds only until the next added entry or clear.
const SkillAmplifierData* SkillAmplifier::Find(const SkillDescription* description) const {
  for (const SkillAmplifierData& entry : curSkillsAmplifiers_) {
    if (entry.description == description) return &entry;
  }
  return nullptr;
}

const Amplifier* SkillAmplifier::Find(const SkillDescription* description, SkillAmplifiers type) const {
  const SkillAmplifierData* entry = Find(description);
  if (!entry) return nullptr;
  for (const Amplifier& amplifier : entry->skillAmplifiers) {
    if (amplifier.SkillAmlifierType == type) return &amplifier;
  }
  return nullptr;
}

void SkillAmplifier::AddSkillAmplifier(const SkillDescription* description, SkillAmplifiers type, std::string sprite,
                                       std::string name, std::array<float, 3> coefs, std::any data) {
  auto entry = std::find_if(curSkillsAmplifiers_.begin(), curSkillsAmplifiers_.end(),
                            [&](const SkillAmplifierData& e) { return e.description == description; });
  if (entry == curSkillsAmplifiers_.end()) {
    SkillAmplifierData added;
    added.description = description;
    curSkillsAmplifiers_.push_back(std::move(added));
    // push_back may move the storage and invalidate the iterator, so it is taken again from the
    // end.
    entry = curSkillsAmplifiers_.end() - 1;
  }
  auto amplifier = std::find_if(entry->skillAmplifiers.begin(), entry->skillAmplifiers.end(),
                                [&](const Amplifier& a) { return a.SkillAmlifierType == type; });
  if (amplifier != entry->skillAmplifiers.end()) {
    // The first addition's sprite, name and data stay; those passed with a repeat are dropped.
    ++amplifier->count;
  } else {
    entry->skillAmplifiers.push_back(Amplifier{type, std::move(sprite), std::move(name), std::move(data), 1});
  }
  // Damage compounds while speed and lifetime sum up: adding {0.5, 0.2, 0} twice gives a damage
  // factor of 1.5 * 1.5 = 2.25, a speed fraction of 0.4 and a lifetime fraction of 0.
  entry->ProjDamageCoef *= coefs[0] + 1;
  entry->ProjSpeedCoef += coefs[1];
  entry->ProjLifetimeCoef += coefs[2];
}

bool SkillAmplifier::IsSkillContainsAmplify(const SkillDescription* description, SkillAmplifiers type) const {
  return Find(description, type) != nullptr;
}

// An empty result means no entry, which a caller can tell apart from an entry whose coefficients
// are still 1, 0 and 0.
std::optional<std::array<float, 3>> SkillAmplifier::GetProjectilePrefsCoefs(const SkillDescription* description) const {
  const SkillAmplifierData* entry = Find(description);
  if (!entry) return std::nullopt;
  return std::array<float, 3>{entry->ProjDamageCoef, entry->ProjSpeedCoef, entry->ProjLifetimeCoef};
}

// Also null when the amplifier exists but was added without data. The pointer leads into the
// stored entry, so read it before amplifiers are added or cleared.
const std::any* SkillAmplifier::GetProjectileAmplifyData(const SkillDescription* description, SkillAmplifiers type) const {
  const Amplifier* amplifier = Find(description, type);
  return amplifier && amplifier->Data.has_value() ? &amplifier->Data : nullptr;
}

int SkillAmplifier::GetSkillAmplifiersCount(const SkillDescription* description, SkillAmplifiers type) const {
  const Amplifier* amplifier = Find(description, type);
  return amplifier ? amplifier->count : 0;
}

// Kinds that change only the lifetime, such as addProjectileLifeTime, do not count here. The test
// goes by kind and not by ProjSpeedCoef, so a speed coefficient given with another kind goes
// unnoticed.
bool SkillAmplifier::IsContainsMovementChangeAmplifies(const SkillDescription* description) const {
  return IsSkillContainsAmplify(description, SkillAmplifiers::slowAndPowerUpProjectile) ||
         IsSkillContainsAmplify(description, SkillAmplifiers::fastAndPowerDownProjectile) ||
         IsSkillContainsAmplify(description, SkillAmplifiers::slowAndLifeTime);
}

}  // namespace skills
