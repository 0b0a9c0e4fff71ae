#pragma once
#include "src/core/data/SkillDescription.h"

namespace skills {

// The skill description of a projectile skill; weapons fire one.
class CastProjectileSkillDescription final : public SkillDescription {};

}  // namespace skills
