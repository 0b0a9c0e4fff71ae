/*
 * Composes the season lines of a pass window from the season number, the translations, the pass
 * and the price. Fill is the one writer of the widgets: it looks up the season picture first, and
 * that result decides the image, the unique reward line and the value returned. Separately, the
 * component answers a translation parameter between OnEnable and OnDisable.
 */
#include "src/progression/battlepass/PassSeasonContent.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/Energy.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/battlepass/PassTimeLeftText.h"
#include "src/progression/battlepass/SeasonPicture.h"
#include "src/shop/BuyBattlePassTransaction.h"
#include "src/shop/CountdownUnits.h"
#include "src/shop/SpecialOfferType.h"

namespace progression {

using engine::Localization;

void PassSeasonContent::BindWidgets(engine::WidgetTable& t) {
  t.Widget("seasonText", &PassSeasonContent::seasonText_);
  t.Widget("timeRemainText", &PassSeasonContent::timeRemainText_);
  t.Widget("bonuses/energyBonus", &PassSeasonContent::energyBonus_);
  t.Widget("bonuses/droprateBonus", &PassSeasonContent::droprateBonus_);
  t.Widget("bonuses/noAdsBonus", &PassSeasonContent::noAdsBonus_);
  t.Widget("bonuses/uniqueItem", &PassSeasonContent::uniqueItem_);
  t.Widget("buyButton/price", &PassSeasonContent::price_);
  t.Widget("rewardsImage", &PassSeasonContent::rewardsImage_);
}

std::string PassSeasonContent::UniqueRewardLine(int season) {
  if (season < 16) return Localization::Translate("tkUniqueItemWithPet");
  if (season > 23) return Localization::Translate("tkUniqueHeroSkins");
  std::string line = Localization::Translate("tkUniqueHero");
  // The translation marks its highlight with bare tags, so "<>hero</>" ends up as the tkHero text
  // inside a gold colour tag.
  Localization::ReplaceAll(line, "</>", "</color>");
  Localization::ReplaceAll(line, "<>", "<color=#F8C000FF>");
  Localization::ReplaceAll(line, "hero", Localization::Translate("tkHero"));
  return line;
}

std::string PassSeasonContent::TimeRemainText() {
  std::string text = Localization::Translate("tkSeasonTimeRemaining") + " <color=#55D5ECFF>";
  const BattlePass* pass = BattlePass::Get();
  // Without a pass or a remaining time the coloured part stays empty, but its tag is still closed
  // below.
  if (const auto left = pass ? pass->GetTimeRemain() : std::nullopt) {
    text += PassTimeLeftText(*left, shop::CountdownUnits::Load());
  }
  return text + "</color>";
}

std::string PassSeasonContent::PriceText() {
  // Both pass products sell at the one store price.
  return shop::PriceText(std::strtof(shop::BuyBattlePassTransaction::kPrice, nullptr));
}

std::optional<std::string> PassSeasonContent::GetParameterValue(std::string_view name) {
  if (name != "SEASON_NUMBER") return std::nullopt;
  return std::to_string(BattlePassData::GetBattlePassSeasonNumber());
}

// Each registration is undone in OnDisable, so a disabled window no longer answers for the season
// number.
void PassSeasonContent::OnEnable() { Localization::AddParameterProvider(*this); }
void PassSeasonContent::OnDisable() { Localization::RemoveParameterProvider(*this); }

bool PassSeasonContent::Fill(bool hideEnergyWhenOff) {
  const int season = BattlePassData::GetBattlePassSeasonNumber();
  const std::optional<std::string> picture = SeasonPicture(season);
  if (picture) {
    // The sprite must be set before SetNativeSize, which takes the size that SeasonPicture has
    // registered for it.
    rewardsImage_->set_sprite(*picture);
    rewardsImage_->SetNativeSize();
  }
  rewardsImage_->gameObject().SetActive(picture.has_value());
  timeRemainText_->set_text(TimeRemainText());
  seasonText_->set_text(Localization::Translate("tkUnlockSeasonRewards"));
  energyBonus_->set_text(Localization::Translate("tkEnergyLimitIncrease") + "<color=#F8C000FF> 30</color>");
  // The line is hidden only when the caller asks for that and energy is inactive; with the flag
  // false it shows in either state.
  energyBonus_->gameObject().SetActive(!hideEnergyWhenOff || backend::Energy::IsActive());
  droprateBonus_->set_text(Localization::Translate("tkEquipmentDropRate") + "<color=#F8C000FF> +10%</color>");
  noAdsBonus_->set_text(Localization::Translate("tkNoAdsForAddPerks"));
  uniqueItem_->gameObject().SetActive(picture.has_value());
  // Without a picture the old text stays in place, unseen because its object was just switched
  // off.
  if (picture) uniqueItem_->set_text("- " + UniqueRewardLine(season));
  price_->set_text(PriceText());
  return picture.has_value();
}

}  // namespace progression
