#pragma once

namespace scenes {

// Registers the pooled objects of the heroes' signature perks: the Monk's spheres, double and qi
// wave, the Ninja's suriken, the Pumpkin's candy and trick effects.
void RegisterPerkTemplates();

}  // namespace scenes
