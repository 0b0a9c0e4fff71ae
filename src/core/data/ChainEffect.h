#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Chain lightning: from the struck target to its chainBranches nearest neighbours within radius on
// targetLayer, for chainDepth generations, each generation hit for less; a ray along every jump.
// With the owner's improved_lightning the target and every living mob within improvedRadius take
// the same hit instead. Every client damages its own copies; one application's chain is its own.
class ChainEffect final : public GameEffect {
 public:
  static constexpr int kNeverChainedLayer = 17;

  bool applyImprovedLightning = true;
  bool applyOnSingleTarget = false;
  int chainBranches = 1;
  float reduceDamageCoef = 0.5f;
  float weaponDamagePercent = 0.1f;
  float addDamageCoef = 1;
  float radius = 2;
  int chainDepth = 1;
  float improvedDamagePercent = 0;
  float improvedRadius = 0;
  std::string iprovedRayFx;  // pooled ray templates
  std::string rayFx;
  std::uint32_t targetLayer = 0;  // layer mask
  bool isHeroSkill = false;

  // data: a projectile's hit record gives the non-critical damage the chain takes its share of.
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("applyImprovedLightning", &ChainEffect::applyImprovedLightning),
        engine::Opt("applyOnSingleTarget", &ChainEffect::applyOnSingleTarget),
        engine::Opt("chainBranches", &ChainEffect::chainBranches),
        engine::Opt("reduceDamageCoef", &ChainEffect::reduceDamageCoef),
        engine::Opt("weaponDamagePercent", &ChainEffect::weaponDamagePercent),
        engine::Opt("addDamageCoef", &ChainEffect::addDamageCoef),
        engine::Opt("radius", &ChainEffect::radius),
        engine::Opt("chainDepth", &ChainEffect::chainDepth),
        engine::Opt("improvedDamagePercent", &ChainEffect::improvedDamagePercent),
        engine::Opt("improvedRadius", &ChainEffect::improvedRadius),
        engine::Opt("iprovedRayFx", &ChainEffect::iprovedRayFx),
        engine::Opt("rayFx", &ChainEffect::rayFx),
        engine::Opt("targetLayer", &ChainEffect::targetLayer),
        engine::Opt("isHeroSkill", &ChainEffect::isHeroSkill),
    };
  }
};

}  // namespace effects
