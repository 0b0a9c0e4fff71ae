/*
 * Gives the current player's hero the perk named in the description, once, during Init. The perk
 * goes to the player GameManager reports, not to the object this component sits on.
 */
#include "src/player/mutations/MutationAdvanceSkillManaCostReduce.h"

#include "engine/Singleton.h"
#include "src/core/data/MutationAdvanceSkillManaCostReduceDescription.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace player {

void MutationAdvanceSkillManaCostReduce::Init(const MutationDescription& description) {
  const auto* own = OwnDescription<MutationAdvanceSkillManaCostReduceDescription>(description, "MutationAdvanceSkillManaCostReduce");
  if (!own) return;
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // Without a GameManager or a PlayerPerks to add to, the mutation does nothing.
  if (PlayerPerks* perks = director ? PlayerPerks::GetPlayerPerks(director->GetCurrentPlayer()) : nullptr) {
    perks->AddPerk(static_cast<PerkType>(own->perkType), own->perkValue, true);
  }
}

}  // namespace player
