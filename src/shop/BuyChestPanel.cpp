/*
 * Drives one pop-up with three views, each opened by its own event: purchase, information and big
 * ads progress. Each handler calls SetHeader first, because it remembers the chest and selects the
 * plain or list description that later steps write to and move. The handler then fills the texts,
 * switches the buttons and shows the content. Awake records the layout positions from which later
 * offsets are measured. The buy button leads to TryBuy, which checks the balance, runs a
 * BuyChestTransaction and, on success, publishes the rolled rewards.
 */
#include "src/shop/BuyChestPanel.h"

#include <string_view>

#include "engine/Color.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/BigAdsChestEvents.h"
#include "src/shop/BuyChestTransaction.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"

namespace shop {
namespace {

using engine::Localization;

// These tags replace the colour markers in localized texts. They only open a colour, so the
// closing tag has to come from the text itself.
constexpr std::string_view kChestRareTag = "<color=#3FA9F5>";
constexpr std::string_view kChestEpicTag = "<color=#B05CF0>";
constexpr std::string_view kChestGoldTag = "<color=#FFC93C>";
constexpr std::string_view kChestCopiesTag = "<color=#98DE12>";

// Authored texts write a line break as the two characters backslash and n.
std::string ChestTextWithLineBreaks(std::string text) {
  Localization::ReplaceAll(text, "\\n", "\n");
  return text;
}

engine::RectTransform* ChestPanelRect(engine::GameObject* object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// A missing object, or one without a RectTransform, is skipped, so callers need not test optional
// parts.
void MoveChestPanelPart(engine::GameObject* object, engine::Vector2 position) {
  if (engine::RectTransform* rect = ChestPanelRect(object)) rect->set_anchoredPosition(position);
}

// A missing part reads as the origin, which lets Awake record the positions without testing each
// widget.
engine::Vector2 ChestPanelPartPosition(engine::GameObject* object) {
  engine::RectTransform* rect = ChestPanelRect(object);
  return rect ? rect->anchoredPosition() : engine::Vector2{0, 0};
}

}  // namespace

void BuyChestPanel::BindWidgets(engine::WidgetTable& t) {
  using P = BuyChestPanel;
  t.Widget("content", &P::content_);
  t.Widget("content/frame/chestName", &P::chestName_);
  t.Widget("content/frame/chestImage", &P::chestImage_);
  t.Widget("content/frame/descriptionPanel", &P::descriptionPanel_);
  t.Widget("content/frame/descriptionPanel/text", &P::descriptionText_);
  t.Widget("content/frame/listDescriptionPanel", &P::listDescriptionPanel_);
  t.Widget("content/frame/listDescriptionPanel/text", &P::listDescriptionText_);
  t.Widget("content/frame/chestsLeftPanel", &P::chestsLeftPanel_);
  t.Widget("content/frame/chestsLeftPanel/text", &P::chestsOpensGuarantedItemText_);
  t.Widget("content/frame/bigAdsChestPanel", &P::bigAdsChestPanel_);
  t.Widget("content/frame/bigAdsChestPanel/tip", &P::bigAdsChestTip_);
  t.Widget("content/frame/bigAdsChestPanel/progress", &P::progress_);
  t.Widget("content/frame/bigAdsChestPanel/progressVal", &P::progressVal_);
  t.Widget("content/frame/buyButton", &P::buyButton_);
  t.Widget("content/frame/buyButton/price", &P::priceText_);
  t.Widget("content/frame/okButton", &P::okButton_);
  t.Click("content/frame/buyButton", &P::TryBuy);
  t.Click("content/frame/okButton", &P::Hide);
  t.Click("content/frame/closeButton", &P::Hide);
}

void BuyChestPanel::Awake() {
  // Positions are recorded once, before any view moves a part. Offsets are added to these values
  // and not to the current position, so repeated openings do not make the parts drift.
  descriptionPosition_ = ChestPanelPartPosition(descriptionPanel_.get());
  listDescriptionPosition_ = ChestPanelPartPosition(listDescriptionPanel_.get());
  buyButtonPosition_ = ChestPanelPartPosition(buyButton_.get());
  chestImagePosition_ = ChestPanelPartPosition(chestImage_ ? &chestImage_->gameObject() : nullptr);
  content_->SetActive(false);
  subs_.Add<OnBuyChestButtonClick>(this, &BuyChestPanel::OnBuyChestClick);
  subs_.Add<OnChestInfoClickEvent>(this, &BuyChestPanel::OnChestInfoClick);
  subs_.Add<OnBigAdsChestClickEvent>(this, &BuyChestPanel::OnBigAdsChestClick);
}

bool BuyChestPanel::isShown() const { return content_ && content_->activeSelf(); }

void BuyChestPanel::Show() { content_->SetActive(true); }
void BuyChestPanel::Hide() { content_->SetActive(false); }

// Fills what the three views share and selects the description they use. The chest is kept by
// pointer for TryBuy and the chest() accessor, so it must outlive that use.
void BuyChestPanel::SetHeader(const core::Chest& chest) {
  chest_ = &chest;
  chestName_->set_text(Localization::Translate(chest.chestNameLocalization));
  engine::Color color = engine::Color::white;
  // An empty colour is a normal case and keeps white; only a non-empty one that fails to parse is
  // logged.
  if (!chest.chestNameColor.empty() && !engine::TryParseHtmlString(chest.chestNameColor, color)) {
    engine::Log::Error("BuyChestPanel: chest " + chest.chestName + " has the unreadable name colour " + chest.chestNameColor);
  }
  chestName_->set_color(color);
  chestImage_->set_sprite(chest.icon);
  // A list description lifts the picture by 53 * 0.6 = 31.8 units. A plain one gives 0, which also
  // undoes the lift left by a previous chest.
  const float raise = chest.listStyleDescription ? kOffset * 0.6f : 0.0f;
  MoveChestPanelPart(&chestImage_->gameObject(), {chestImagePosition_.x, chestImagePosition_.y + raise});
  const bool list = chest.listStyleDescription;
  listDescriptionPanel_->SetActive(list);
  descriptionPanel_->SetActive(!list);
  // Later text writes and moves go through this pair, so the handlers need not know which layout
  // is in use.
  activeDescriptionLabel_ = list ? listDescriptionText_.get() : descriptionText_.get();
  activeDescriptionPanel_ = list ? listDescriptionPanel_.get() : descriptionPanel_.get();
}

// Moves the active description and the buy button together: up by kOffset, 53 units, to make room
// for the guarantee counter, or back to their recorded places.
void BuyChestPanel::PlaceDescription(bool raised) {
  const float raise = raised ? kOffset : 0.0f;
  // The two layouts have separate recorded positions, so the base has to be the one that belongs
  // to the active panel.
  const bool list = activeDescriptionPanel_.get() == listDescriptionPanel_.get();
  const engine::Vector2 base = list ? listDescriptionPosition_ : descriptionPosition_;
  MoveChestPanelPart(activeDescriptionPanel_.get(), {base.x, base.y + raise});
  MoveChestPanelPart(buyButton_.get(), {buyButtonPosition_.x, buyButtonPosition_.y + raise});
}

// Builds the guarantee counter from the chest's own tip or, without one, from a default text, then
// shows or hides its panel and places the description to suit. It needs the active description
// already chosen by SetHeader.
void BuyChestPanel::SetCounterText(const core::Chest& chest) {
  std::string text;
  if (chest.chestOpenTip.empty()) {
    text = Localization::Translate("tk10ChestsTooltipDescription");
    Localization::ReplaceAll(text, "<color_gold>", kChestGoldTag);
    // A guarantee at 10 openings with an open count of 3 ends this line with 7.
    text += "\n" + Localization::Translate("tkChestsLeft") + " " +
            std::to_string(chest.guarantedItemChestOpenCount - ChestRewardGenerator::GetChestOpenCount(chest));
  } else {
    text = ChestTextWithLineBreaks(Localization::Translate(chest.chestOpenTip));
  }
  // A hero guarantee takes precedence: when both thresholds are at least 1, the item branch is not
  // used.
  const bool hero = chest.guarantedHeroChestOpenCount >= 1;
  const bool item = !hero && chest.guarantedItemChestOpenCount >= 1;
  if (hero) {
    // The text is itself the format pattern; it receives the hero threshold and the openings left
    // until that hero.
    text = engine::Format(text, chest.guarantedHeroChestOpenCount,
                          ChestRewardGenerator::GetChestOpenCountLeftToGetGuarantedHero(chest));
  } else if (item && !text.empty()) {
    text = engine::Format(text, chest.guarantedHeroChestOpenCount,
                          ChestRewardGenerator::GetChestOpenCountLeftToGetGuarantedItem(chest));
  }
  // With neither guarantee the text is emptied, the description drops back and the panel is
  // hidden, so nothing of the previous chest's counter remains.
  chestsOpensGuarantedItemText_->set_text(hero || item ? text : std::string());
  PlaceDescription(hero || item);
  chestsLeftPanel_->SetActive(hero || item);
}

// Opens the purchase view, with the price and buy button on and the other two views' parts off.
void BuyChestPanel::OnBuyChestClick(const core::Chest* const& chest) {
  if (!chest) return;
  SetHeader(*chest);
  SetCounterText(*chest);
  priceText_->set_text(std::to_string(chest->cristallsCount));
  buyButton_->SetActive(true);
  bigAdsChestPanel_->SetActive(false);
  okButton_->SetActive(false);
  // The chest's own description wins; the text built from its chances is the fallback.
  activeDescriptionLabel_->set_text(chest->customContentDescription.empty()
                                        ? BuildDescriptionText(*chest)
                                        : ChestTextWithLineBreaks(Localization::Translate(chest->customContentDescription)));
  Show();
}

// Opens the information view, where an OK button that closes the panel takes the place of the buy
// button.
void BuyChestPanel::OnChestInfoClick(const core::Chest* const& chest) {
  if (!chest) return;
  SetHeader(*chest);
  // A threshold below 1 means no item guarantee, so the text is cleared instead of keeping the
  // previous chest's number.
  chestsOpensGuarantedItemText_->set_text(
      chest->guarantedItemChestOpenCount < 1
          ? std::string()
          : Localization::Translate("tkChestOpensForGoldItem") + " " +
                std::to_string(chest->guarantedItemChestOpenCount - ChestRewardGenerator::GetChestOpenCount(*chest)));
  buyButton_->SetActive(false);
  bigAdsChestPanel_->SetActive(false);
  okButton_->SetActive(true);
  Show();
}

// Opens the progress view, in which the ads panel replaces both the buy and OK buttons.
void BuyChestPanel::OnBigAdsChestClick(const core::Chest* const& chest) {
  if (!chest) return;
  SetHeader(*chest);
  priceText_->set_text(std::to_string(chest->cristallsCount));
  buyButton_->SetActive(false);
  okButton_->SetActive(false);
  bigAdsChestPanel_->SetActive(true);
  chestsLeftPanel_->SetActive(false);
  chestsOpensGuarantedItemText_->set_text("");
  // The counter panel is hidden in this view, so the raise that an earlier purchase view may have
  // left is undone.
  PlaceDescription(false);
  std::string tip = Localization::Translate("tkBigAdsChestTip");
  // The tip marks its highlight with a nameless tag pair, which becomes a real colour tag here.
  Localization::ReplaceAll(tip, "<>", "<color=#98DE12FF>");
  Localization::ReplaceAll(tip, "</>", "</color>");
  bigAdsChestTip_->set_text(tip);
  // The bar and the label are read once at opening; this panel does not subscribe to count
  // changes.
  progress_->set_fillAmount(BigAdsChestController::GetProgress());
  progressVal_->set_text(std::to_string(BigAdsChestController::GetAdsWatched()) + "/" +
                         std::to_string(BigAdsChestController::GetAdsCount()));
  activeDescriptionLabel_->set_text(BuildDescriptionText(*chest));
  Show();
}

std::string BuyChestPanel::BuildDescriptionText(const core::Chest& chest) {
  // The templates describe rare and epic chances together, so a chest lacking either one gets an
  // empty text.
  if (!(chest.extraRareChance > 0 && chest.extraEpicChance > 0)) return {};
  const bool gold = chest.extraGoldChance > 0;
  // A positive gold chance selects the template that mentions gold, and only then is the gold
  // colour marker replaced below.
  std::string text = Localization::Translate(gold ? "tkNewChestEpicRareGoldDescription" : "tkNewChestEpicRareDescription");
  Localization::ReplaceAll(text, "[copies]", std::to_string(chest.guarantedHeroPartsCount));
  Localization::ReplaceAll(text, "<color_copies>", kChestCopiesTag);
  Localization::ReplaceAll(text, "<color_rare>", kChestRareTag);
  Localization::ReplaceAll(text, "<color_epic>", kChestEpicTag);
  if (gold) Localization::ReplaceAll(text, "<color_gold>", kChestGoldTag);
  // Unlike the gold colour marker, this amount marker is replaced in both templates.
  Localization::ReplaceAll(text, "[gold]", std::to_string(chest.maxGold));
  return text;
}

// Hides the panel first, so it is closed whether the purchase succeeds, fails or is refused for
// lack of crystals.
void BuyChestPanel::TryBuy() {
  Hide();
  if (!chest_) return;
  const core::Chest& chest = *chest_;
  // The transaction caps its spending at what is held and does not refuse, so a short balance must
  // be stopped here: at a price of 100 with 30 held, it would take 30 and still grant the chest.
  if (Crystals::GetAllCrystals() < chest.cristallsCount) {
    core::GlobalEventManager::Get().GetEvent<OnPurchaseForCrystalsFailEvent>().Publish();
    return;
  }
  // The callback runs inside StartTransaction, before it returns, so a local transaction object
  // lives long enough. It is not called when the roll or the write fails.
  BuyChestTransaction transaction(chest, chest.cristallsCount, [](const BuyChestTransaction::Result& result) {
    std::vector<ChestRoll> rolls;
    rolls.reserve(result.rewards.size());
    for (const auto& [rolled, reward] : result.rewards) rolls.push_back(ChestRoll{rolled, reward});
    core::GlobalEventManager& bus = core::GlobalEventManager::Get();
    // The rewards are already stored at this point; the events announce them and do not grant
    // them.
    bus.GetEvent<OnChestsRewardsEvent>().Publish(rolls);
    bus.GetEvent<OnChestBuyEvent>().Publish(result.chest);
    bus.GetEvent<items::OnItemsListChangeEvent>().Publish();
    engine::Json data = engine::Json::object();
    data["chest_name"] = result.chest->chestName;
    data["crystals_earned_spent"] = result.earnedSpent;
    data["crystals_buyed_spent"] = result.buyedSpent;
    backend::GameAnalytics::SendEvent("ChestBuy", "chest_buy", data, true);
  });
  transaction.StartTransaction();
}

}  // namespace shop
