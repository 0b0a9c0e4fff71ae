#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/animation/AnimationCurve.h"
#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Werewolf's perk 1: a cast may follow with a claw swipe that hits every mob in a sector in
// front of him.
class HeroPerkConfigWerewolfClawsAttack final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float cd = 10.0f;
  float chance = 0.1f;
  float maxDistance = 15.0f;
  float angle = 90.0f;  // width of the sector, degrees
  engine::Vector3 startPoint{0.0f};
  engine::Vector3 endPoint{0.0f};
  float radius = 0.0f;
  float radiusSpeed = 0.0f;
  engine::AnimationCurve curve;
  float speed = 0.0f;
  std::string clawsAttackFx;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigWerewolfClawsAttack;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Req("addDamages", &C::addDamages),
        engine::Opt("cd", &C::cd),
        engine::Opt("chance", &C::chance),
        engine::Opt("maxDistance", &C::maxDistance),
        engine::Opt("angle", &C::angle),
        engine::Opt("startPoint", &C::startPoint),
        engine::Opt("endPoint", &C::endPoint),
        engine::Opt("radius", &C::radius),
        engine::Opt("radiusSpeed", &C::radiusSpeed),
        engine::Opt("curve", &C::curve, ReadCurve),
        engine::Opt("speed", &C::speed),
        engine::Opt("clawsAttackFx", &C::clawsAttackFx),
    };
  }
  // Fails the file, naming the asset, on a damage without steps.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkWerewolfClawsAttack"; }
  std::string_view BotComponent() const override { return "HeroPerkBotWerewolfClawsAttack"; }

 private:
  static engine::AnimationCurve ReadCurve(const engine::DataReader& reader);
};

}  // namespace perks
