#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace effects {
class ChangeBaseParamsBuff;
}

namespace perks {

// The Alchemist's perk 2: the Alchemist's kills drop essence; a full bar of it gives a timed boost
// of movement and cast speed, and the hero grows for as long.
class HeroPerkConfigAlchemistBoost final : public HeroPerkConfig {
 public:
  float baseCastSpeed = 0.1f;
  std::vector<float> addCastSpeeds;
  float mooveSpeedCoef = 0.3f;  // share of the hero's base speed added during the boost
  float buffDuration = 0.0f;    // seconds, also how long the hero stays at full size
  std::string buffIcon;
  // The buff asset of the boost; its speed, cast speed, duration and icon are set at each boost.
  std::string buff = "AlchemistBoost";
  std::string resourceIconBg;
  std::string resourceIcon;
  float heroSizeCoef = 1.2f;
  std::string essencePrefab;  // pooled pickup dropped by a killed mob
  int essenceMaxValue = 100;
  std::string fx;  // pooled effect that follows the hero during the boost

  float GetFullCastSpeed(int perkLevel) const;
  float GetNextValues(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;
  // The boost's buff asset; none (logged) when the buff assets lack it.
  const effects::ChangeBaseParamsBuff* BoostBuff() const;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseCastSpeed", &HeroPerkConfigAlchemistBoost::baseCastSpeed),
        engine::Opt("addCastSpeeds", &HeroPerkConfigAlchemistBoost::addCastSpeeds),
        engine::Opt("mooveSpeedCoef", &HeroPerkConfigAlchemistBoost::mooveSpeedCoef),
        engine::Opt("buffDuration", &HeroPerkConfigAlchemistBoost::buffDuration),
        engine::Opt("buffIcon", &HeroPerkConfigAlchemistBoost::buffIcon),
        engine::Opt("buff", &HeroPerkConfigAlchemistBoost::buff),
        engine::Opt("resourceIconBg", &HeroPerkConfigAlchemistBoost::resourceIconBg),
        engine::Opt("resourceIcon", &HeroPerkConfigAlchemistBoost::resourceIcon),
        engine::Opt("heroSizeCoef", &HeroPerkConfigAlchemistBoost::heroSizeCoef),
        engine::Opt("essencePrefab", &HeroPerkConfigAlchemistBoost::essencePrefab),
        engine::Opt("essenceMaxValue", &HeroPerkConfigAlchemistBoost::essenceMaxValue),
        engine::Opt("fx", &HeroPerkConfigAlchemistBoost::fx),
    };
  }
  // Fails the file on a bar that could never fill or a hero that would not grow back.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkAlchemistBoost"; }
  std::string_view BotComponent() const override { return "HeroPerkBotAlchemistBoost"; }
};

}  // namespace perks
