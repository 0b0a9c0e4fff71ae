/*
 * Fills the labels of a starter pack's cell from the reward kept by SetReward. Storing a reward
 * redraws nothing, so UpdateUI must be called after it, once the widgets are bound. The coin count
 * is worked out from the chest data, found by the chest's name.
 */
#include "src/shop/OfferShopSlot.h"

#include <string>

#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"

namespace shop {
namespace {
using engine::Localization;

// The size applies to the x alone and the number keeps the label's own: size 35 and count 500 read
// as x500 with the x at 35.
std::string SizedCount(int size, int count) {
  return "<size=" + std::to_string(size) + ">x</size>" + std::to_string(count);
}
}  // namespace

void OfferShopSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("goldSlot/count", &OfferShopSlot::gold_);
  t.Widget("crystalsSlot/count", &OfferShopSlot::crystals_);
  t.Widget("chest/contains", &OfferShopSlot::chestContains_);
  t.Widget("chest/description", &OfferShopSlot::chestDescription_);
  t.Widget("chest/epics/count", &OfferShopSlot::epics_);
  t.Widget("chest/rares/count", &OfferShopSlot::rares_);
  t.Widget("chest/commons/count", &OfferShopSlot::commons_);
  t.Widget("chest/goldCoins/count", &OfferShopSlot::goldCoins_);
}

void OfferShopSlot::WriteChestTexts(engine::Text& chestContains, engine::Text& chestDescription, int chestsCount) {
  const std::string chestName = Localization::Translate("tkGoldChest");
  // A count of 1 or less, zero included, takes the singular text and the bare name; 3 adds x3
  // after the name.
  if (chestsCount > 1) {
    chestContains.set_text(Localization::Translate("tkThisChestsContain"));
    chestDescription.set_text(chestName + " <color=#FCFE19FF>x<size=80>" + std::to_string(chestsCount) +
                              "</size></color>");
  } else {
    chestContains.set_text(Localization::Translate("tkThisChestContains"));
    chestDescription.set_text(chestName);
  }
}

void OfferShopSlot::UpdateUI() {
  gold_->set_text(SizedCount(35, reward_.gold));
  crystals_->set_text(SizedCount(35, reward_.crystals));
  WriteChestTexts(*chestContains_, *chestDescription_, reward_.chestsCount);
  epics_->set_text(SizedCount(42, GetEpicsCount()));
  rares_->set_text(SizedCount(42, GetRaresCount()));
  commons_->set_text(SizedCount(42, GetCommonsCount()));
  goldCoins_->set_text(SizedCount(42, GetCoinsCount()));
}

int OfferShopSlot::GetCoinsCount() const {
  const core::Chest* chest = core::Chest::Get(reward_.chest);
  if (!chest) {
    engine::Log::Error("OfferShopSlot: pack " + std::to_string(offerNumber_) + " names no chest \"" + reward_.chest +
                       "\"");
    // The cell is still drawn for an unknown chest, with x0 as its coins.
    return 0;
  }
  // This is an upper bound, not a roll: a chest with maxGold 200, taken 3 times, shows 600.
  return chest->maxGold * reward_.chestsCount;
}

}  // namespace shop
