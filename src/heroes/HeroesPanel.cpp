/*
 * Fills the heroes screen from the roster held by HeroesController and answers bus events and
 * button clicks. OnHeroesControllerReady builds the list entries, UpdateSlots refills them in
 * place, and ShowSelectedHero redraws the detail side. The drawing steps under ShowSelectedHero
 * read selectedHero_ and its config without checking them, so they must be reached through it.
 * Hero choices and skin previews leave as events, while training heroes and the new mark go
 * straight to the roster. The widget bindings must be in place before Awake, which uses them
 * directly.
 */
#include "src/heroes/HeroesPanel.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/services/ADSController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroPlace.h"
#include "src/heroes/HeroPowerFill.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/screen/HeroPerkSlot.h"
#include "src/heroes/screen/HeroSlot.h"
#include "src/heroes/screen/HeroStats.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/perks/HeroPerkConfigWerewolfVitality.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/BattlePassData.h"
#include "src/run/GameStartEvents.h"
#include "src/shop/HeroExpForAdsEvents.h"
#include "src/shop/chests/UiSound.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/widgets/SButton.h"

namespace heroes {

namespace {
constexpr const char* kSlotLayout = "HeroSlot";
constexpr const char* kPerkSlotLayout = "HeroPerkSlot";
constexpr const char* kStatsLayout = "HeroStats";
constexpr const char* kWerewolf = "tkWerewolf";

// E is named by the caller and the payload is deduced, so one helper serves events with no
// payload, with a value or with a pointer to an argument struct.
template <class E, class... A>
void Publish(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

void SetShown(ui::SButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// Also false when there is no ads controller at all, which leaves the screen in its layout without
// the ads button.
bool CanShowAds() {
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  return ads && ads->canShowAds();
}

// Levels are stored from zero and shown from one: a stored level of 0 reads as 1 after the
// translated label.
std::string LevelText(int level) { return engine::Localization::Translate("tkLvl") + " " + std::to_string(level + 1); }
}  // namespace

// The skin, choose, try and ads buttons each appear twice, once as a widget and once as a click,
// so a renamed object in the layout needs both paths changed.
void HeroesPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HeroesPanel::canvasGroup_);
  t.Widget("content", &HeroesPanel::content_);
  t.Widget("content/header/heroesCountText", &HeroesPanel::heroesCountText_);
  t.Widget("content/list", &HeroesPanel::list_);
  t.Widget("content/list/heroesScrollScreen", &HeroesPanel::heroesScrollScreen_);
  t.Widget("content/list/heroesScrollScreen/heroesSlotsContent", &HeroesPanel::heroesSlotsContent_);
  t.Widget("content/list/heroesScrollScreen/heroesSlotsLockedContent", &HeroesPanel::heroesSlotsLockedContent_);
  t.Widget("content/hero/heroNameText", &HeroesPanel::heroNameText_);
  t.Widget("content/hero/power/levelBadge/heroPowerLevelText", &HeroesPanel::heroPowerLevelText_);
  t.Widget("content/hero/power/bar/fill", &HeroesPanel::heroPowerLevelProgressBar_);
  t.Widget("content/hero/power/bar/heroPowerProgressText", &HeroesPanel::heroPowerProgressText_);
  t.Widget("content/hero/heroPointsCountText", &HeroesPanel::heroPointsCountText_);
  t.Widget("content/hero/perksContent", &HeroesPanel::perksContent_);
  t.Widget("content/hero/heroStats", &HeroesPanel::heroStatsHolder_);
  t.Widget("content/hero/heroConditionPanel", &HeroesPanel::heroConditionPanel_);
  t.Widget("content/hero/heroConditionPanel/heroConditionText", &HeroesPanel::heroConditionText_);
  t.Widget("content/hero/prevSkinButton", &HeroesPanel::prevSkinButton_);
  t.Widget("content/hero/nextSkinButton", &HeroesPanel::nextSkinButton_);
  t.Widget("content/hero/buttons/chooseButton", &HeroesPanel::chooseButton_);
  t.Widget("content/hero/buttons/tryButton", &HeroesPanel::tryButton_);
  t.Widget("content/hero/buttons/adsButton", &HeroesPanel::adsButton_);
  t.Click("content/closeButton", &HeroesPanel::OnCloseClick);
  t.Click("content/hero/prevSkinButton", &HeroesPanel::OnPrevSkinButtonClick);
  t.Click("content/hero/nextSkinButton", &HeroesPanel::OnNextSkinButtonClick);
  t.Click("content/hero/buttons/chooseButton", &HeroesPanel::OnChooseHeroClick);
  t.Click("content/hero/buttons/tryButton", &HeroesPanel::OnTryButtonClick);
  t.Click("content/hero/buttons/adsButton", &HeroesPanel::OnAdsClick);
}

void HeroesPanel::Awake() {
  canvasGroup_->SetShown(false);
  content_->SetActive(false);
  tryButtonRecttransform_ = tryButton_->GetComponent<engine::RectTransform>();
  // Read before the code below may move the button to 0, because ShowButtons puts it back at this
  // x.
  if (engine::RectTransform* rect = tryButtonRecttransform_.get()) tryButtonXPosition_ = rect->anchoredPosition().x;
  // The order here must match the rows of kPortrait, since PlaceForScreen pairs the two by index.
  for (const char* path : {"content/list", "content/hero", "content/closeButton"}) {
    engine::Transform* at = transform().Find(path);
    auto* rect = at ? at->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect) {
      // The values follow the field order of Placement, where the position comes before the size.
      authored_.push_back({rect, rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->anchoredPosition(), rect->sizeDelta()});
    }
  }
  // The two groups of the list stand one under the other, each as tall as its entries; the list
  // scrolls them up and down within its frame, which a long roster outgrows.
  for (engine::GameObject* group : {heroesSlotsContent_.get(), heroesSlotsLockedContent_.get(), heroesScrollScreen_.get()}) {
    group->AddComponent<engine::ContentSizeFitter>().set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  }
  auto& scroll = list_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(heroesScrollScreen_->GetComponent<engine::RectTransform>());
  scroll.set_horizontal(false);
  // If the layout makes nothing, heroStats_ stays null and ShowStats returns without drawing.
  if (engine::GameObject* stats = engine::Layouts::Instantiate(kStatsLayout, &heroStatsHolder_->transform())) {
    heroStats_ = stats->GetComponent<HeroStats>();
  }
  auto* adsRect = adsButton_->GetComponent<engine::RectTransform>();
  // With ads and the try test on, both buttons keep their authored places. With ads but no try
  // test, the ads button moves to x 0 in place of the hidden try button. Without ads, the try
  // button takes x 0 and is hidden too when its test is off.
  if (CanShowAds()) {
    SetShown(adsButton_.get(), true);
    if (!backend::ABTestManager::IsTryButtonActive()) {
      SetShown(tryButton_.get(), false);
      PlaceButton(adsRect, 0.0f);
    }
  } else {
    SetShown(adsButton_.get(), false);
    PlaceButton(tryButtonRecttransform_.get(), 0.0f);
    if (!backend::ABTestManager::IsTryButtonActive()) SetShown(tryButton_.get(), false);
  }
  // Language, continue-play and data-update events all end in the same full refresh.
  // AddExpAnimation publishes the data update itself, so the panel redraws through its own
  // subscription.
  subs_.Add<shop::OnHeroExpForAdGettedEvent>(this, &HeroesPanel::OnHeroExpForAdGetted);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &HeroesPanel::SafeUpdateSlots);
  subs_.Add<OnChangeHeroButtonClickEvent>(this, &HeroesPanel::OnChangeHeroButtonClick);
  subs_.Add<OnHeroesControllerReadyEvent>(this, &HeroesPanel::OnHeroesControllerReady);
  subs_.Add<OnHeroSelectEvent>(this, &HeroesPanel::OnHeroSelect);
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &HeroesPanel::SafeUpdateSlots);
  subs_.Add<OnHeroesDataUpdateEvent>(this, &HeroesPanel::SafeUpdateSlots);
  subs_.Add<OnHeroQuestSlotClickEvent>(this, &HeroesPanel::OnHeroQuestSlotClick);
  // A menu built after the roster loaded lists it at once.
  if (const HeroesController* roster = HeroesController::Get(); roster && roster->isLoaded()) OnHeroesControllerReady();
}

// The handlers are bound to this object, so they have to leave the bus before it is gone.
void HeroesPanel::OnDestroy() { subs_.Clear(); }

// Opening sets both flags and closing clears both, but AddExpAnimation can activate the content
// alone, so neither flag is enough by itself.
bool HeroesPanel::isShown() const { return canvasGroup_->shown() && content_->activeSelf(); }

// Moves the button sideways and keeps its y, so the row of buttons stays level.
void HeroesPanel::PlaceButton(engine::RectTransform* button, float x) {
  if (button) button->set_anchoredPosition(engine::Vector2(x, button->anchoredPosition().y));
}

// Runs at each opening, so a turned screen takes effect the next time the panel is opened. Outside
// portrait the values saved in Awake are written back, which undoes an earlier portrait placement.
void HeroesPanel::PlaceForScreen() {
  const bool portrait = engine::Screen::orientation() == engine::Screen::Orientation::Portrait;
  // Portrait: the hero at the top under the header, the list filling the rest, the close button at
  // the header's end.
  const Placement kPortrait[] = {
      {nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -395}, {-40, -800}},
      {nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170}, {520, 605}},
      {nullptr, {1, 1}, {1, 1}, {1, 1}, {-12, -108}, {52, 52}},
  };
  // The null rects in kPortrait are not used, as the target comes from authored_. In that table
  // the hero starts 170 below the top and is 605 high, so it ends at 775; the stretched list, 800
  // shorter than its parent and shifted down by 395, starts at 400 + 395 = 795, leaving a gap of
  // 20.
  for (std::size_t i = 0; i < authored_.size() && i < std::size(kPortrait); ++i) {
    engine::RectTransform* rect = authored_[i].rect.get();
    if (!rect) continue;
    const Placement& at = portrait ? kPortrait[i] : authored_[i];
    rect->set_anchorMin(at.anchorMin);
    rect->set_anchorMax(at.anchorMax);
    rect->set_pivot(at.pivot);
    rect->set_sizeDelta(at.size);
    rect->set_anchoredPosition(at.position);
  }
}

// Builds the list from scratch, one entry per config in the roster's order. UpdateSlots later
// pairs slots_ with the configs by index, so that order must hold. It can run more than once, from
// the event and from the end of Awake, which is why old entries are removed first.
void HeroesPanel::OnHeroesControllerReady() {
  HeroesController* roster = HeroesController::Get();
  if (!roster || !roster->isLoaded()) return;
  for (const engine::Ref<HeroSlot>& slot : slots_) {
    // The entries are objects under the two groups, so clearing slots_ alone would leave them in
    // the list.
    if (HeroSlot* old = slot.get()) engine::Destroy(old->gameObject());
  }
  slots_.clear();
  selectedHero_ = roster->GetCurrentHeroData();
  // A hero lent to an event run is dropped as the menu wakes: the list keeps the player's own.
  if (roster->IsFakeHero() && selectedHero_ && selectedHero_->config) {
    // The lent hero's config leads to the player's own data, or to the locked placeholder if the
    // player does not own that hero.
    player::HeroData* owned = roster->GetHeroDataByConfig(*selectedHero_->config);
    selectedHero_ = owned ? owned : &roster->GetLockedHeroData(*selectedHero_->config);
  }
  int owned = 0;
  const std::vector<const player::HeroConfig*> configs = roster->GetAvailableHeroesConfigs();
  for (const player::HeroConfig* config : configs) {
    // Null means the hero is not owned, which decides both the group the entry goes to and the way
    // it is filled.
    player::HeroData* hero = roster->GetHeroDataByConfig(*config);
    engine::GameObject* parent = hero ? heroesSlotsContent_.get() : heroesSlotsLockedContent_.get();
    engine::GameObject* made = engine::Layouts::Instantiate(kSlotLayout, &parent->transform());
    HeroSlot* slot = made ? made->GetComponent<HeroSlot>() : nullptr;
    // The build stops instead of skipping the entry, because a gap would shift every later slot
    // against its config. The count and the layout refresh are not reached in that case.
    if (!slot) {
      engine::Log::Error("HeroesPanel: the " + std::string(kSlotLayout) + " layout makes no entry");
      return;
    }
    slots_.emplace_back(slot);
    if (hero) {
      ++owned;
      FillOwned(*slot, *config, *hero);
      // FillOwned does not touch the frame, so it is set here once and afterwards by ShowFrames; a
      // refresh of the list leaves it where it is.
      slot->frame()->SetActive(selectedHero_ && selectedHero_->config && selectedHero_->heroName() == config->heroName);
    } else {
      FillLocked(*slot, *config, true);
    }
  }
  ShowCount(owned, static_cast<int>(configs.size()));
  UpdateHeroesListCanvases();
}

// Needs a live HeroesController, which both callers check before they get here.
void HeroesPanel::FillOwned(HeroSlot& slot, const player::HeroConfig& config, player::HeroData& hero) {
  const HeroesController& roster = *HeroesController::Get();
  slot.qualityBg()->set_sprite(config.qualityBg);
  slot.heroIcon()->set_sprite(config.icon);
  slot.heroLevel()->set_text(LevelText(hero.powerLevel));
  slot.heroName()->set_text(config.GetHeroLocalizedName());
  // ShowFrames reads this pointer back from the entry to match it with the selection.
  slot.SetHeroData(&hero);
  slot.lockPanel()->SetActive(false);
  const bool isNew = roster.IsHeroNew(hero);
  slot.markNew()->SetActive(isNew);
  // The new mark wins over the upgrade arrow, so an entry does not show both at once.
  slot.markArrow()->SetActive(!isNew && roster.CanUpgradePerks(hero));
}

// Sets the same widgets as FillOwned, so an entry can switch between the two fills when ownership
// changes and keep nothing from the earlier state.
void HeroesPanel::FillLocked(HeroSlot& slot, const player::HeroConfig& config, bool markNew) {
  HeroesController& roster = *HeroesController::Get();
  slot.qualityBg()->set_sprite(config.qualityBg);
  slot.heroIcon()->set_sprite(config.icon);
  slot.heroLevel()->set_text("");
  slot.heroName()->set_text(config.GetHeroLocalizedName());
  // A locked entry gets placeholder data instead of null, so it still has a hero to show when
  // selected.
  slot.SetHeroData(&roster.GetLockedHeroData(config));
  slot.lockPanel()->SetActive(true);
  slot.markNew()->SetActive(markNew);
  slot.markArrow()->SetActive(false);
}

void HeroesPanel::ShowCount(int owned, int available) {
  std::string text = engine::Localization::Translate("tkHeroesCount");
  // With 3 heroes owned out of 8, the marker in the translated text becomes (3/8), wherever the
  // translation puts it.
  engine::Localization::ReplaceAll(text, "[N]", "(" + std::to_string(owned) + "/" + std::to_string(available) + ")");
  heroesCountText_->set_text(std::move(text));
}

// A refresh that fails leaves the list as it stood; the failure is logged.
void HeroesPanel::SafeUpdateSlots() {
  try {
    UpdateSlots();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("HeroesPanel: the list was not refreshed: ") + error.what());
  }
}

// Refills the existing entries without creating or destroying any. An empty list means the build
// has not produced entries yet, so there is nothing to refresh.
void HeroesPanel::UpdateSlots() {
  HeroesController* roster = HeroesController::Get();
  if (slots_.empty() || !roster) return;
  const std::vector<const player::HeroConfig*> configs = roster->GetAvailableHeroesConfigs();
  // Going by the shorter length keeps both indexes in range: with 10 entries and 12 configs, the
  // first 10 are refilled.
  const std::size_t count = std::min(slots_.size(), configs.size());
  int owned = 0;
  for (std::size_t i = 0; i < count; ++i) {
    HeroSlot* slot = slots_[i].get();
    if (!slot) continue;
    const player::HeroConfig& config = *configs[i];
    player::HeroData* hero = roster->GetHeroDataByConfig(config);
    engine::GameObject* parent = hero ? heroesSlotsContent_.get() : heroesSlotsLockedContent_.get();
    // A hero won since the last pass moves here from the locked group to the owned one. Sending
    // each entry to the end in turn then restores the order: if A and C were owned and B is new,
    // the owned group ends as A, B, C.
    if (slot->transform().parent() != &parent->transform()) slot->transform().SetParent(&parent->transform(), false);
    // Each group keeps the roster's order, a hero just won included.
    slot->transform().SetAsLastSibling();
    if (hero) {
      ++owned;
      FillOwned(*slot, config, *hero);
    } else {
      FillLocked(*slot, config, false);
    }
  }
  ShowCount(owned, static_cast<int>(configs.size()));
  // The placeholder of a hero not owned stands in while it is not owned.
  if (selectedHero_ && selectedHero_->config) {
    // Looked up again because ownership may have changed since the last refresh; otherwise the
    // detail side would go on showing the placeholder's values for a hero now owned.
    player::HeroData* owner = roster->GetHeroDataByConfig(*selectedHero_->config);
    selectedHero_ = owner ? owner : &roster->GetLockedHeroData(*selectedHero_->config);
  }
  UpdateHeroesListCanvases();
  ShowSelectedHero(selectedHero_);
}

// A null hero, or one without a config, leaves the screen as it was. The skin index and
// selectedHero_ are set before the steps below, which take both as their input.
void HeroesPanel::ShowSelectedHero(player::HeroData* heroData) {
  if (!heroData || !heroData->config) return;
  const auto found = std::find(heroData->openSkins.begin(), heroData->openSkins.end(), heroData->currentSkin);
  // An index into openSkins: with three open skins and the last one current it is 2, and a current
  // skin missing from the list counts as 0. Each call starts from the current skin again, so a
  // refresh of the list also ends a skin preview.
  skinNumber_ = found == heroData->openSkins.end() ? 0 : static_cast<int>(found - heroData->openSkins.begin());
  selectedHero_ = heroData;
  heroPointsCountText_->set_text(engine::Localization::Translate("tkAvailablePoints") + " <color=#FCED44FF>" +
                                 std::to_string(heroData->heroPoints) + "</color>");
  ShowName();
  ShowPower();
  ShowPerks();
  ShowButtons();
  ShowStats();
  ShowSkinButtons();
}

// The shown skin's name once another than the first is shown, else the hero's.
void HeroesPanel::ShowName() {
  const player::HeroConfig& config = *selectedHero_->config;
  const std::vector<std::string>& skins = selectedHero_->openSkins;
  if (skinNumber_ != 0 && skinNumber_ < static_cast<int>(skins.size())) {
    // GetSkinName gives a key that is translated here for display; SelectedSkinName passes it on
    // untranslated.
    heroNameText_->set_text(engine::Localization::Translate(config.GetSkinName(skins[static_cast<std::size_t>(skinNumber_)])));
  } else {
    heroNameText_->set_text(config.GetHeroLocalizedName());
  }
}

void HeroesPanel::ShowPower() {
  const HeroesController& roster = *HeroesController::Get();
  // The amount to add is 0, so this draws a still bar. AddExpAnimation uses the same class with
  // the reward's amount and steps it forward.
  HeroPowerFill bar(roster, selectedHero_->power, selectedHero_->powerLevel, 0, 1.0f);
  bar.SetViews(heroPowerLevelText_.get(), heroPowerLevelProgressBar_.get(), heroPowerProgressText_.get());
  if (selectedHero_->powerLevel < roster.GetMaxPowerLevel()) {
    bar.Show();
  } else {
    bar.ShowMax();
  }
}

void HeroesPanel::ShowPerks() {
  const HeroesController& roster = *HeroesController::Get();
  for (const engine::Ref<HeroPerkSlot>& perk : perks_) {
    if (HeroPerkSlot* old = perk.get()) {
      // Hiding the old entry at once keeps it from standing beside the new ones if its destruction
      // takes effect later.
      old->gameObject().SetActive(false);
      engine::Destroy(old->gameObject());
    }
  }
  perks_.clear();
  const player::HeroConfig& config = *selectedHero_->config;
  const perks::HeroStartPerk* heroPerks[] = {config.heroPerk1, config.heroPerk2};
  // Perk numbers run from 1, as GetPerkLevel expects, while the array starts at 0, hence number -
  // 1.
  for (int number = 1; number <= 2; ++number) {
    const perks::HeroStartPerk* perk = heroPerks[number - 1];
    engine::GameObject* made = engine::Layouts::Instantiate(kPerkSlotLayout, &perksContent_->transform());
    HeroPerkSlot* slot = made ? made->GetComponent<HeroPerkSlot>() : nullptr;
    if (!slot || !perk) {
      engine::Log::Error("HeroesPanel: no perk entry " + std::to_string(number) + " for " + config.heroName);
      continue;
    }
    perks_.emplace_back(slot);
    slot->SetHeroData(selectedHero_);
    slot->SetPerk(perk);
    slot->perkIcon()->set_sprite(perk->icon);
    slot->perkName()->set_text(perk->GetPerkName());
    // The first perk's unlock level depends on the hero's config; the second takes no config and
    // is the same for all heroes.
    const int unlockLevel = number == 1 ? roster.GetPerk1UnlockLevel(config) : roster.GetPerk2UnlockLevel();
    const bool locked = selectedHero_->powerLevel < unlockLevel;
    slot->lockPanel()->SetActive(locked);
    const int level = selectedHero_->GetPerkLevel(number);
    slot->perkLevel()->set_text(locked ? std::string() : LevelText(level));
    // The maximum is tested before the cost, so no upgrade price is asked for a perk already at
    // the top level.
    slot->arrowMark()->SetActive(!locked && level < roster.GetMaxPerkLevel() &&
                                 selectedHero_->heroPoints >= roster.GetPointsToPerkUpgrade(level));
  }
}

void HeroesPanel::ShowButtons() {
  const HeroesController& roster = *HeroesController::Get();
  const player::HeroConfig& config = *selectedHero_->config;
  if (roster.IsHeroOpen(config)) {
    SetShown(chooseButton_.get(), true);
    heroConditionPanel_->SetActive(false);
    // Undoes what the branch for a hero not open did: it hid the ads button and moved the try
    // button to 0. Without ads the try button keeps the x 0 it got in Awake.
    if (CanShowAds()) {
      SetShown(adsButton_.get(), true);
      PlaceButton(tryButtonRecttransform_.get(), tryButtonXPosition_);
    }
    return;
  }
  SetShown(chooseButton_.get(), false);
  SetShown(adsButton_.get(), false);
  heroConditionPanel_->SetActive(true);
  PlaceButton(tryButtonRecttransform_.get(), 0.0f);
  // From its season on, a hero not owned comes only from chests.
  const bool fromChests =
      config.unlocksInSeason >= 1 && progression::BattlePassData::GetBattlePassSeasonNumber() > config.unlocksInSeason - 1;
  // With unlocksInSeason 3, the chest text appears once the season number is 3 or more, since 3 >
  // 2. A value below 1 ties the hero to no season, so its own unlock condition is shown.
  heroConditionText_->set_text(engine::Localization::Translate(fromChests ? "tkCanBefoundInChests" : config.unlockCondition));
}

void HeroesPanel::ShowStats() {
  HeroStats* stats = heroStats_.get();
  if (!stats) return;
  const HeroesController& roster = *HeroesController::Get();
  const player::HeroData& hero = *selectedHero_;
  float bonus = 0.0f;
  // The second perk's health is added to the displayed figure and the hero's data stays unchanged.
  // If the perk is still locked or is of another type, the cast or the level test leaves the bonus
  // at 0.
  if (hero.heroName() == kWerewolf && hero.powerLevel >= roster.GetPerk2UnlockLevel()) {
    if (const auto* vitality = dynamic_cast<const perks::HeroPerkConfigWerewolfVitality*>(hero.config->heroPerk2)) {
      bonus = static_cast<float>(vitality->GetFullHealth(hero.perk2Level));
    }
  }
  stats->SetHealth(hero.health + bonus);
  stats->SetDamage(hero.damage);
  stats->SetDefence(hero.defence);
  stats->SetCritChance(hero.critChance);
}

void HeroesPanel::ShowSkinButtons() {
  const int open = static_cast<int>(selectedHero_->openSkins.size());
  SetShown(prevSkinButton_.get(), skinNumber_ > 0);
  // With three open skins the next button shows at index 0 and 1 and hides at 2, because 2 + 1
  // equals 3.
  SetShown(nextSkinButton_.get(), skinNumber_ + 1 != open);
}

std::string HeroesPanel::SelectedSkinName() const {
  const std::vector<std::string>& skins = selectedHero_->openSkins;
  // skinNumber_ is 0 even when no skin is open, so this range check is what keeps the index valid.
  const std::string model = skinNumber_ < static_cast<int>(skins.size()) ? skins[static_cast<std::size_t>(skinNumber_)] : std::string();
  return selectedHero_->config->GetSkinName(model);
}

// Compares names, not pointers, so an entry matches whether it holds owned data or the
// placeholder. It runs on a choice and not on a mere selection, so browsing the list does not move
// the frame.
void HeroesPanel::ShowFrames() {
  for (const engine::Ref<HeroSlot>& entry : slots_) {
    HeroSlot* slot = entry.get();
    const player::HeroData* hero = slot ? slot->GetHeroData() : nullptr;
    if (!hero || !hero->config) continue;
    slot->frame()->SetActive(selectedHero_ && selectedHero_->heroName() == hero->heroName());
  }
}

// Moves the preview and leaves the hero's currentSkin alone; the shown skin goes out with the hero
// when it is chosen. A step past either end is ignored: at index 0, going back gives -1 and
// nothing is published.
void HeroesPanel::ChangeSkin(int by) {
  if (!selectedHero_) return;
  const int next = skinNumber_ + by;
  if (next < 0 || next >= static_cast<int>(selectedHero_->openSkins.size())) return;
  skinNumber_ = next;
  Publish<OnHeroSkinChangeEvent>(selectedHero_->openSkins[static_cast<std::size_t>(skinNumber_)]);
  ShowSkinButtons();
  ShowName();
}

void HeroesPanel::OnPrevSkinButtonClick() { ChangeSkin(-1); }

void HeroesPanel::OnNextSkinButtonClick() { ChangeSkin(1); }

void HeroesPanel::OnChooseHeroClick() {
  if (!selectedHero_ || !selectedHero_->config) return;
  // The struct lives on this stack frame, so handlers may use the pointer during the publish but
  // must not keep it.
  OnHeroChooseEventArgs args{selectedHero_, SelectedSkinName()};
  Publish<OnHeroChooseEvent>(&args);
  ShowFrames();
}

void HeroesPanel::OnTryButtonClick() {
  HeroesController* roster = HeroesController::Get();
  if (!roster || !selectedHero_ || !selectedHero_->config) return;
  // Copied first, so the name still holds if one of the calls below changes the selection.
  const std::string heroName = selectedHero_->heroName();
  roster->AddTrainingHero(heroName, SelectedSkinName());
  Publish<run::OnTryButtonClickEvent>();
  ui::MainMenuUIStateLoader::SetSelectHeroPanelScreen(heroName);
}

// Opens on the roster's current hero, not on the one last browsed. Everything is filled and placed
// before the panel is shown, and the list layout is refreshed after its content is active.
void HeroesPanel::OnChangeHeroButtonClick() {
  const HeroesController* roster = HeroesController::Get();
  ShowSelectedHero(roster ? roster->GetCurrentHeroData() : nullptr);
  PlaceForScreen();
  content_->SetActive(true);
  canvasGroup_->SetShown(true);
  UpdateHeroesListCanvases();
  Publish<OnHeroPanelOpenEvent>();
}

void HeroesPanel::OnHeroSelect(player::HeroData* const& heroData) {
  ShowSelectedHero(heroData);
  HeroesController* roster = HeroesController::Get();
  // Selecting a hero counts as having seen it. The roster drops the new state here, and FillOwned
  // reads it at the next refresh of the entry.
  if (roster && heroData && roster->IsHeroNew(*heroData)) roster->RemoveHeroFromNew(*heroData);
}

// The selection has to be set first, because OnChooseHeroClick publishes whatever selectedHero_
// holds.
void HeroesPanel::OnHeroQuestSlotClick(player::HeroData* const& heroData) {
  ShowSelectedHero(heroData);
  OnChooseHeroClick();
}

void HeroesPanel::OnCloseClick() {
  const HeroesController* roster = HeroesController::Get();
  player::HeroData* current = roster ? roster->GetCurrentHeroData() : nullptr;
  // Browsing heroes or skins may have changed the model on show, so the current hero's model is
  // announced again.
  if (current) Publish<OnHeroModelChangeEvent>(HeroPlace::ShownModelOf(*current));
  // Drops a browsed but unchosen hero. If there is no current hero this becomes null, and the
  // skin, choose, try and ads clicks then return early.
  selectedHero_ = current;
  content_->SetActive(false);
  canvasGroup_->SetShown(false);
  Publish<OnHeroPanelCloseEvent>();
}

void HeroesPanel::OnAdsClick() {
  const HeroesController* roster = HeroesController::Get();
  if (!roster || !selectedHero_ || !selectedHero_->config || !roster->IsHeroOpen(*selectedHero_->config)) return;
  Publish<OnHeroExperienceAdsButtonClickEvent>(selectedHero_);
}

void HeroesPanel::OnHeroExpForAdGetted(const shop::HeroExpForAd& reward) {
  player::HeroData* hero = reward.heroData;
  if (!hero || !HeroesController::Get()) return;
  // Goes through the bus so that other listeners follow the selection too; this panel answers in
  // OnHeroSelect.
  if (hero != selectedHero_) Publish<OnHeroSelectEvent>(hero);
  // The hero still holds its power from before the reward.
  powerGetted_ = reward.amount;
  // AddExpAnimation reads these fields when it starts, so they must be set before StartCoroutine.
  curPower_ = hero->power;
  curLevel_ = hero->powerLevel;
  // Two running animations would write to the same bar and texts, so the earlier one is stopped
  // first.
  if (addExpAnimation_) StopCoroutine(addExpAnimation_);
  addExpAnimation_ = StartCoroutine(AddExpAnimation(hero, static_cast<int>(hero->health), static_cast<int>(hero->damage)));
}

engine::Routine HeroesPanel::AddExpAnimation(player::HeroData* hero, int health, int damage) {
  // With a fixed step of 0.02 the last argument is 50, the number of fixed updates in a second,
  // which fits the one wait per pass of the loop below.
  HeroPowerFill fill(*HeroesController::Get(), curPower_, curLevel_, powerGetted_, 1.0f / engine::Time::fixedDeltaTime());
  fill.SetViews(heroPowerLevelText_.get(), heroPowerLevelProgressBar_.get(), heroPowerProgressText_.get());
  fill.Show();
  for (;;) {
    const HeroPowerFill::Step step = fill.Advance();
    if (step == HeroPowerFill::Step::done) break;
    if (step == HeroPowerFill::Step::top) {
      content_->SetActive(true);
      break;
    }
    if (step == HeroPowerFill::Step::power) shop::PlaySound("accountExperience");
    fill.Show();
    co_await engine::WaitForFixedUpdate{};
  }
  // Cleared before the events go out, so a handler that leads to another reward does not try to
  // stop this routine while it is still running.
  addExpAnimation_ = {};
  if (fill.addLevels() > 0) {
    // Carries the level, health and damage from before the reward next to what was added, so a
    // listener can show both.
    OnHeroPowerUpEventArgs args{hero, curLevel_, fill.addLevels(), health, fill.addHealth(), damage, fill.addDamage()};
    Publish<OnHeroPowerUpEvent>(&args);
  }
  // Sent even when no level was gained. It comes back through SafeUpdateSlots, which redraws the
  // bar and the list from the hero's data.
  Publish<OnHeroesDataUpdateEvent>();
}

void HeroesPanel::UpdateHeroesListCanvases() { StartCoroutine(ListLayoutRefresh()); }

engine::Routine HeroesPanel::ListLayoutRefresh() {
  auto* list = heroesScrollScreen_->GetComponent<engine::RectTransform>();
  if (list) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  heroesScrollScreen_->SetActive(false);
  co_await engine::NextFrame{};
  heroesScrollScreen_->SetActive(true);
  // The second rebuild must follow the reactivation, so that it measures the list while it is
  // active and after entries removed in the previous frame have had time to go.
  if (list) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
}

}  // namespace heroes
