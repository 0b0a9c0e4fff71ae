/*
 * Turns a class name into a component: Add scans a constant table of name and function pairs and
 * calls the Make instance stored beside the matching name. A new mutation class needs its include
 * and a row here, or Add gives nullptr for it.
 */
#include "src/player/mutations/MutationClasses.h"

#include <utility>

#include "engine/GameObject.h"
#include "src/player/mutations/MutationAddImmortality.h"
#include "src/player/mutations/MutationAdvanceSkillManaCostReduce.h"
#include "src/player/mutations/MutationBaseParams.h"
#include "src/player/mutations/MutationIncreasedMetabolism.h"
#include "src/player/mutations/MutationSecondUsePotion.h"
#include "src/player/mutations/MutationSecondUseScroll.h"

namespace player {
namespace {

// Gives each component type the same plain function signature, so that one table can hold them
// all. Init is not called here; the description has to be handed over afterwards.
template <class T>
Mutation* Make(engine::GameObject& go) {
  return &go.AddComponent<T>();
}

constexpr std::pair<std::string_view, Mutation* (*)(engine::GameObject&)> kClasses[] = {
    {"MutationAddImmortality", &Make<MutationAddImmortality>},
    {"MutationAdvanceSkillManaCostReduce", &Make<MutationAdvanceSkillManaCostReduce>},
    {"MutationBaseParams", &Make<MutationBaseParams>},
    {"MutationIncreasedMetabolism", &Make<MutationIncreasedMetabolism>},
    {"MutationSecondUsePotion", &Make<MutationSecondUsePotion>},
    {"MutationSecondUseScroll", &Make<MutationSecondUseScroll>},
};

}  // namespace

// The match is exact and case-sensitive, and an unknown name leaves the object unchanged.
Mutation* MutationClasses::Add(engine::GameObject& go, std::string_view className) {
  for (const auto& [name, make] : kClasses) {
    if (name == className) return make(go);
  }
  return nullptr;
}

}  // namespace player
