#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Pumpkin's perk 2: fighting fills a resource; a full one throws a candy to every hero of the
// party, which speeds the hero who takes it up for a while.
class HeroPerkConfigPumpkinTreat final : public HeroPerkConfig {
 public:
  float baseCastSpeed = 0.1f;
  std::vector<float> addCastSpeeds;
  float mooveSpeedCoef = 0.3f;  // share of the hero's base speed added
  float maxDistance = 20.0f;    // of a candy from the throw's centre
  float minDistance = 5.0f;
  float lifeTime = 10.0f;  // seconds a landed candy waits
  std::string resourceIconBg;
  std::string resourceIcon;
  std::string buffIcon;
  float resourceAdd = 1.0f;
  float resourceAddDelay = 1.0f;
  float resourceMaxValue = 100.0f;
  float buffDuration = 5.0f;
  std::string buffFx;  // where a candy is taken
  std::string candyPrefab;

  float GetFullCastSpeed(int perkLevel) const;
  float GetNextValues(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigPumpkinTreat;
    return engine::FieldTable{
        engine::Opt("baseCastSpeed", &C::baseCastSpeed),
        engine::Req("addCastSpeeds", &C::addCastSpeeds),
        engine::Opt("mooveSpeedCoef", &C::mooveSpeedCoef),
        engine::Opt("maxDistance", &C::maxDistance),
        engine::Opt("minDistance", &C::minDistance),
        engine::Opt("lifeTime", &C::lifeTime),
        engine::Opt("resourceIconBg", &C::resourceIconBg),
        engine::Opt("resourceIcon", &C::resourceIcon),
        engine::Opt("buffIcon", &C::buffIcon),
        engine::Opt("resourceAdd", &C::resourceAdd),
        engine::Opt("resourceAddDelay", &C::resourceAddDelay),
        engine::Opt("resourceMaxValue", &C::resourceMaxValue),
        engine::Opt("buffDuration", &C::buffDuration),
        engine::Opt("buffFx", &C::buffFx),
        engine::Req("candyPrefab", &C::candyPrefab),
    };
  }
  // Fails the file, naming the asset, on a cast speed without steps or a fill that never ends.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "PumpkinTreat"; }
  std::string_view BotComponent() const override { return "BotPumpkinTreat"; }
};

}  // namespace perks
