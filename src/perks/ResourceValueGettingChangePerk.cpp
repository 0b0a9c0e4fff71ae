/*
 * Raises the hero's additional resource by resourceValue on each Impact, so repeated calls add up;
 * without a SkillResource nothing happens.
 */
#include "src/perks/ResourceValueGettingChangePerk.h"

#include "engine/GameObject.h"
#include "src/skills/core/SkillResource.h"

namespace perks {

void ResourceValueGettingChangePerk::Impact(engine::GameObject& hero) const {
  if (auto* resource = hero.GetComponent<skills::SkillResource>()) {
    resource->SetAdditionalValueResource(resource->AdditionalValueResource() + resourceValue);
  }
}

}  // namespace perks
