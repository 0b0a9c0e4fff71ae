#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/loc/ParameterProvider.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// What the pass's buy panel and new-season window both show of the current season: its picture,
// bonuses, unique reward line, time left and price. While enabled it gives translated texts the
// season number ("SEASON_NUMBER").
class PassSeasonContent final : public engine::Component, public engine::ParameterProvider {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The unique reward line of a season: the pet item before 16, a hero up to 23, then skins.
  static std::string UniqueRewardLine(int season);
  // "tkSeasonTimeRemaining" and the current season's time left; no time without a current season.
  static std::string TimeRemainText();
  static std::string PriceText();

  std::optional<std::string> GetParameterValue(std::string_view name) override;
  void OnEnable() override;
  void OnDisable() override;

  // Writes every line; the energy line hides while play energy is off when hideEnergyWhenOff.
  // The unique line shows only with a season picture. Says whether the season has a picture.
  bool Fill(bool hideEnergyWhenOff);

  engine::Text* uniqueItem() const { return uniqueItem_.get(); }
  engine::Text* timeRemainText() const { return timeRemainText_.get(); }
  engine::Text* seasonText() const { return seasonText_.get(); }
  engine::Image* rewardsImage() const { return rewardsImage_.get(); }

 private:
  engine::Ref<engine::Text> seasonText_;
  engine::Ref<engine::Text> timeRemainText_;
  engine::Ref<engine::Text> energyBonus_;
  engine::Ref<engine::Text> droprateBonus_;
  engine::Ref<engine::Text> noAdsBonus_;
  engine::Ref<engine::Text> uniqueItem_;
  engine::Ref<engine::Text> price_;
  engine::Ref<engine::Image> rewardsImage_;
};

}  // namespace progression
