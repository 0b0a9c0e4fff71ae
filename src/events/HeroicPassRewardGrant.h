#pragma once

namespace engine {
class Transform;
}
namespace progression {
struct BPReward;
}

namespace events {

// Grants one reward of an event pass tier, flying from `from` (may be none): the first of gold, a
// chest, items, a gold item, ingots or crystals (without a hero), a hero's skin, a hero. Returns
// false when the reward holds nothing that can be granted.
bool ApplyHeroicPassReward(const progression::BPReward& reward, const engine::Transform* from);
// Ingots already stored fly from `from` (may be none) to the hero window's button.
void FlyIngotsToCharacterButton(int ingots, const engine::Transform* from);

}  // namespace events
