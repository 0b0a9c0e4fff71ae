/*
 * Grants mutations to a hero by attaching the matching component, and remembers which descriptions
 * were granted.
 */
#include "src/effects/mutations/CurrentMutations.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/data/MutationDescription.h"
#include "src/perks/HeroPerkUIInfo.h"
#include "src/player/mutations/Mutation.h"
#include "src/player/mutations/MutationClasses.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

bool CurrentMutations::IsMutationOnPlayer(const player::MutationDescription& description) const {
  // Descriptions are compared by address, so an equal copy of a granted description does not count
  // as granted.
  return std::ranges::find(mutations_, &description) != mutations_.end();
}

void CurrentMutations::AddMutationToPlayer(const player::MutationDescription& description) {
  player::Mutation* mutation = player::MutationClasses::Add(gameObject(), description.GetMutationScriptName());
  if (!mutation) {
    engine::Log::Error("mutation " + description.name + ": no mutation class \"" +
                       std::string(description.GetMutationScriptName()) + "\"");
    return;
  }
  // Recorded only once the component exists, and before Init, so a mutation that looks at the
  // hero's list while initialising already finds itself there.
  mutations_.push_back(&description);
  mutation->Init(description);
  if (player::PlayerPerks* perks = GetComponent<player::PlayerPerks>()) {
    perks->AddPerkUIInfo({description.icon, description.mutationName, description.mutationDescription, true});
  }
}

}  // namespace effects
