/*
 * Opens, closes and scrolls the shop, one long horizontal strip of sections. Openings pass through
 * Show, which sets the optional sections, reveals the window and lets a coroutine lay the content
 * out before the shop counts as open. Scrolling moves the content's anchored x, which falls as
 * later sections come into view; Update reads that position each frame to light the matching tab
 * and to hide parts past the edges. Tab clicks come back as events and end in ScrollTo.
 */
#include "src/shop/ShopWindow.h"

#include <utility>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ShopStarterPack.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/ShopTabs.h"
#include "src/ui/TopPanel.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace shop {
namespace {
// Kept outside the component so that the static queries can be answered with no window alive.
struct ShopWindowState {
  bool isOpen = false;
  bool isBuying = false;
};
ShopWindowState& WindowState() { return engine::ClientStatic<ShopWindowState>(); }

void SetTopPanelShopState(bool open) {
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetShopState(open);
}
}  // namespace

void ShopWindow::BindWidgets(engine::WidgetTable& t) {
  using W = ShopWindow;
  t.Widget("", &W::canvasGroup_);
  t.Widget("", &W::mainCanvasRT_);
  t.Widget("tabs", &W::tabs_);
  t.Widget("Viewport", &W::viewport_);
  t.Widget("Viewport/content", &W::content_);
  t.Widget("Viewport/content", &W::contentRT_);
  t.Widget("Viewport/content/offers", &W::offers_);
  t.Widget("Viewport/content/battlepass", &W::battlepass_);
  t.Widget("Viewport/content/dailyDeals", &W::dailyDeals_);
  t.Widget("Viewport/content/skins", &W::skins_);
  t.Widget("Viewport/content/adsChest", &W::adsChest_);
  t.Widget("Viewport/content/gameEventChest", &W::gameEventChest_);
  t.Widget("Viewport/content/chests", &W::chests_);
  t.Widget("Viewport/content/crystals", &W::crystals_);
  t.Widget("Viewport/content/resources", &W::resources_);
  t.Click("closeButton", &W::OnCloseClick);
}

ShopWindow* ShopWindow::Get() { return engine::Singleton<ShopWindow>::Get(); }
bool ShopWindow::IsOpen() { return WindowState().isOpen; }
bool ShopWindow::IsInAppBuying() { return WindowState().isBuying; }
void ShopWindow::SetInAppBuyingState(bool state) { WindowState().isBuying = state; }

void ShopWindow::Awake() {
  // The latest window to awake takes the place of an earlier one; OnDestroy therefore clears the
  // reference only if it still points to itself.
  engine::Singleton<ShopWindow>::Remembered() = this;
  WindowState().isBuying = false;
  scrollRect_ = &viewport_->AddComponent<engine::ScrollRect>();
  scrollRect_->set_content(contentRT_.get());
  scrollRect_->set_vertical(false);
  canvasGroup_->SetShown(false);
  subs_.Add<ShopButtonClickEvent>(this, &ShopWindow::OnShopButtonClick);
  // Both currency panels lead to the resources section, while OnOpenShopResourcesEvent leads to
  // the crystals.
  subs_.Add<OnGoldPanelPressed>(this, &ShopWindow::ShowResources);
  subs_.Add<OnCrystalPanelPressed>(this, &ShopWindow::ShowResources);
  subs_.Add<OnOpenShopResourcesEvent>(this, &ShopWindow::ShowCrystals);
  subs_.Add<OnResourcesTabClickEvent>(this, &ShopWindow::ShowResources);
  subs_.Add<OnSpecialOffersTabClickEvent>(this, &ShopWindow::ScrollToOffers);
  subs_.Add<OnDailyDealsTabClickEvent>(this, &ShopWindow::ScrollToDailyDeals);
  subs_.Add<OnSkinsTabClickEvent>(this, &ShopWindow::ScrollToSkins);
  subs_.Add<OnChestsTabClickEvent>(this, &ShopWindow::ScrollToChests);
  subs_.Add<progression::OnBattlePassActivateEvent>(this, &ShopWindow::OnBattlePassActivate);
  subs_.Add<progression::OnBattlePassStopEvent>(this, &ShopWindow::OnBattlePassStop);
  subs_.Add<offers::OnSpetialOffersChanges>(this, &ShopWindow::OnOffersChanges);
  subs_.Add<progression::OnWorldChangedEvent>(this, &ShopWindow::OnWorldChanged);
  subs_.Add<events::OnGameEventChestGotoShopEvent>(this, &ShopWindow::OnGameEventChestGotoShop);
}

void ShopWindow::OnDestroy() {
  subs_.Clear();
  WindowState().isOpen = false;
  engine::Ref<ShopWindow>& instance = engine::Singleton<ShopWindow>::Remembered();
  if (instance.get() == this) instance = {};
}

void ShopWindow::Update() {
  // A window that is hidden or not fully opaque does no tab or fading work, and so publishes no
  // resources event either.
  if (canvasGroup_->alpha() < 1) return;
  HighlightTabInView();
  FadeOutsideViewport();
}

// The strip has no mask: each part of a section that does not stand wholly in the viewport is
// faded out, so nothing of it is drawn or touched past the window's edges.
void ShopWindow::FadeOutsideViewport() {
  const engine::Rect view = viewport_->GetComponent<engine::RectTransform>()->worldRect();
  for (const engine::Ref<engine::RectTransform>* section :
       {&offers_, &dailyDeals_, &skins_, &adsChest_, &gameEventChest_, &chests_, &crystals_, &resources_}) {
    if (*section) FadeOutside(section->get()->transform(), view);
  }
  // Handled apart from the list because it is held as a GameObject, not a RectTransform.
  if (battlepass_) FadeOutside(battlepass_->transform(), view);
}

void ShopWindow::FadeOutside(engine::Transform& section, const engine::Rect& view) {
  for (int i = 0; i < section.childCount(); ++i) {
    engine::GameObject& part = section.GetChild(i).gameObject();
    const auto* rect = part.GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const engine::Rect at = rect->worldRect();
    // Only the horizontal extent counts, with half a unit of slack for rounding. In a view from 0
    // to 1000, a part from -0.4 to 200 is shown, and one from 900 to 1100 is hidden, since 1100
    // passes 1000.5.
    const bool inside = at.x >= view.x - 0.5f && at.x + at.width <= view.x + view.width + 0.5f;
    auto* group = part.GetComponent<engine::CanvasGroup>();
    // Parts get their group when first met; after that it is written only when the state changes.
    if (!group) group = &part.AddComponent<engine::CanvasGroup>();
    if (group->shown() != inside) group->SetShown(inside);
  }
}

float ShopWindow::Width() const { return mainCanvasRT_->width(); }

// The content x that puts the section's position at half the canvas width. With a canvas of 1920
// and a section at 2400 it is 960 - 2400 = -1440.
float ShopWindow::SectionOffset(const engine::RectTransform& section) const {
  return Width() * 0.5f - section.anchoredPosition().x;
}

// The content x at which the section's near edge reaches the middle, taking its position as its
// centre. A width of 600 on the example above gives 300 - 1440 = -1140; above that value the strip
// still stands before the section.
float ShopWindow::Edge(const engine::RectTransform& section) const {
  return section.width() * 0.5f + SectionOffset(section);
}

// Offers, daily deals, skins, the advertisement chest and the chests stand in this order; all
// past the chests counts as resources.
void ShopWindow::HighlightTabInView() {
  // Each range runs from one section's near edge to the next one's, so the values go down from
  // branch to branch. If the daily deals' edge is -1140, a content x of -1000 is still offers and
  // -1200 is daily deals. The chests' range ends at their far edge, hence the half width
  // subtracted there.
  const float c = contentRT_->anchoredPosition().x;
  if (c > Edge(*dailyDeals_)) tabs_->ShowSpecialOffers();
  else if (c < Edge(*dailyDeals_) && c > Edge(*skins_)) tabs_->ShowDailyDealsTab();
  else if (c < Edge(*skins_) && c > Edge(*adsChest_)) tabs_->ShowSkinsTab();
  else if (c < Edge(*adsChest_) && c > SectionOffset(*chests_) - chests_->width() * 0.5f) tabs_->ShowChestTab();
  else tabs_->ShowResourceTab();
  // Zero is the strip's start: content pulled beyond it is put back, and offers are lit whatever
  // the ranges gave.
  if (c >= 0) {
    contentRT_->set_anchoredPosition({0, contentRT_->anchoredPosition().y});
    tabs_->ShowSpecialOffers();
  }
}

void ShopWindow::Show(std::function<void()> callback) {
  if (offers::ShopStarterPack::HasOffers()) {
    ShowOffersSection(true);
    tabs_->SetOffersState(true);
  } else {
    ShowOffersSection(false);
  }
  // The section is there while no pass is active; the two battle pass events keep it so while the
  // window lives.
  battlepass_->SetActive(!progression::BattlePass::IsBattlePassActive());
  SetTopPanelShopState(true);
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
  // The rest happens over the next frames: IsOpen() turns true and the callback runs only at the
  // end of Refresh.
  StartCoroutine(Refresh(std::move(callback)));
}

engine::Routine ShopWindow::Refresh(std::function<void()> callback) {
  // The content is off for a frame and then on again, and the wait to the frame's end lets the
  // layout settle, so the callback can read section positions.
  content_->SetActive(false);
  co_await engine::NextFrame{};
  content_->SetActive(true);
  co_await engine::WaitForEndOfFrame{};
  WindowState().isOpen = true;
  if (callback) callback();
}

void ShopWindow::Hide() {
  SetTopPanelShopState(false);
  canvasGroup_->SetShown(false);
  WindowState().isOpen = false;
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

// The event goes out after Hide, so its listeners already find IsOpen() false.
void ShopWindow::OnCloseClick() {
  Hide();
  core::GlobalEventManager::Get().GetEvent<ShopPanelCloseEvent>().Publish();
}

void ShopWindow::ShowResources() {
  ScrollTo(resources_);
  Show();
}

void ShopWindow::ShowCrystals() {
  Show();
  ScrollTo(crystals_);
}

void ShopWindow::MooveContent(float x) {
  // Linking the tween to the window ends it with the window, since it writes to the window's
  // content.
  engine::UiTweens::AnchorPosX(*contentRT_, x, kMooveSpeed)->SetLink(*this);
}

void ShopWindow::UpdateLine() { StartCoroutine(Relayout()); }

// Waits a frame so that changes made by the caller take effect, rebuilds the strip at once, and
// updates the canvases again a frame later for what the rebuild itself set off.
engine::Routine ShopWindow::Relayout() {
  co_await engine::NextFrame{};
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRT_);
  engine::Canvas::ForceUpdateCanvases();
  co_await engine::NextFrame{};
  engine::Canvas::ForceUpdateCanvases();
}

// The target is worked out once, from the section's position at the call; a layout change during
// the move does not correct it. An unbound section leaves the strip where it is.
void ShopWindow::ScrollTo(const engine::Ref<engine::RectTransform>& section) {
  if (section) MooveContent(SectionOffset(*section));
}

void ShopWindow::OnShopButtonClick() {
  // The strip jumps to its start before the window is shown, so the player does not see it run
  // back from where it was left.
  contentRT_->set_anchoredPosition({0, contentRT_->anchoredPosition().y});
  tabs_->ActivateSpecialOffers();
  Show();
}

engine::GameObject* ShopWindow::offersSection() const { return offers_ ? &offers_->gameObject() : nullptr; }

void ShopWindow::ShowOffersSection(bool state) { offers_->gameObject().SetActive(state); }

void ShopWindow::OnOffersChanges() {
  // Only takes the section away; bringing it back is left to Show and OnWorldChanged.
  if (!offers::ShopStarterPack::HasOffers()) ShowOffersSection(false);
}

void ShopWindow::ScrollToOffers() { ScrollTo(offers_); }
void ShopWindow::ScrollToDailyDeals() { ScrollTo(dailyDeals_); }
void ShopWindow::ScrollToSkins() { ScrollTo(skins_); }
void ShopWindow::ScrollToChests() { ScrollTo(chests_); }
// The chest event's pop-up sends the player to its chest: the shop opens on it.
void ShopWindow::OnGameEventChestGotoShop() {
  // The scroll waits for the callback because the section's position is settled only after the
  // layout. Frames pass until then, so the window is held by a reference and tested again.
  Show([self = engine::Ref<ShopWindow>(*this)] {
    if (ShopWindow* live = self.get()) live->ScrollTo(live->gameEventChest_);
  });
}
void ShopWindow::OnBattlePassActivate(bool) { battlepass_->SetActive(false); }
void ShopWindow::OnBattlePassStop() { battlepass_->SetActive(true); }

void ShopWindow::OnWorldChanged(int) {
  // The whole hierarchy is asked, so a section that is switched on under an inactive parent does
  // not count as shown.
  if (offers_->gameObject().activeInHierarchy()) return;
  ShowOffersSection(true);
  tabs_->SetOffersState(true);
}

}  // namespace shop
