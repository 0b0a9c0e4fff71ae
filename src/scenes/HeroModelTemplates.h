#pragma once
#include "src/core/data/HeroModels.h"

namespace engine {
class GameObject;
class MeshShape;
}  // namespace engine

namespace scenes {

// Makes go a hero model drawn as the catalogue entry says: a figure part standing on the model's
// origin, the hero animator, the head look and the model's data. Gives the figure.
engine::MeshShape& BuildHeroModel(engine::GameObject& go, const core::HeroModels::HeroModelInfo& info);
// Registers every catalogue model as a template under its name, and every unlock pose
// (data/heroes/HeroUnlockPoses.json) under "Heroes/UnlockPose/" + its name.
void RegisterHeroModelTemplates();

}  // namespace scenes
