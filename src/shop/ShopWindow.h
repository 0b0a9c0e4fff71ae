#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
struct Rect;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
class WidgetTable;
}  // namespace engine

namespace shop {

class ShopTabs;

// The menu's shop: one strip of sections scrolled sideways (offers, battle pass, daily deals,
// skins, the advertisement chest, the game-event chest, chests, crystals, resources) under a row
// of tabs that jump to a section and light up the section in view.
class ShopWindow final : public engine::Component {
 public:
  static constexpr float kMooveSpeed = 0.3f;

  static void BindWidgets(engine::WidgetTable& t);
  static ShopWindow* Get();
  static bool IsOpen();
  // Raised by the priced purchase flows while the store is asked.
  static bool IsInAppBuying();
  static void SetInAppBuyingState(bool state);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Open at the end of the frame after this; the callback runs then.
  void Show(std::function<void()> callback = {});
  void Hide();
  void ShowResources();
  // Opens on the crystals, where a price in crystals that could not be paid sends the player.
  void ShowCrystals();
  void MooveContent(float x);
  // Lays the strip out again over the next frames, after a section's content changed.
  void UpdateLine();

  ShopTabs* tabs() const { return tabs_.get(); }
  engine::RectTransform* contentRectTransform() const { return contentRT_.get(); }
  engine::GameObject* offersSection() const;
  engine::GameObject* battlepassSection() const { return battlepass_.get(); }
  // Where a scroll to the section ends: it puts the section's anchor at the screen's middle.
  float SectionOffset(const engine::RectTransform& section) const;

 private:
  void OnShopButtonClick();
  void OnCloseClick();
  void ScrollTo(const engine::Ref<engine::RectTransform>& section);
  void ShowOffersSection(bool state);
  void OnOffersChanges();
  void OnWorldChanged(int world);
  void ScrollToOffers();
  void ScrollToDailyDeals();
  void ScrollToSkins();
  void ScrollToChests();
  void OnGameEventChestGotoShop();
  void OnBattlePassActivate(bool explorerPass);
  void OnBattlePassStop();
  engine::Routine Refresh(std::function<void()> callback);
  engine::Routine Relayout();
  // The section whose tab lights up at the strip's offset.
  void HighlightTabInView();
  void FadeOutsideViewport();
  static void FadeOutside(engine::Transform& section, const engine::Rect& view);
  float Width() const;
  float Edge(const engine::RectTransform& section) const;

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ShopTabs> tabs_;
  engine::Ref<engine::GameObject> battlepass_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> mainCanvasRT_;
  engine::Ref<engine::RectTransform> contentRT_;
  engine::Ref<engine::RectTransform> offers_;
  engine::Ref<engine::RectTransform> dailyDeals_;
  engine::Ref<engine::RectTransform> skins_;
  engine::Ref<engine::RectTransform> adsChest_;
  engine::Ref<engine::RectTransform> gameEventChest_;
  engine::Ref<engine::RectTransform> chests_;
  engine::Ref<engine::RectTransform> crystals_;
  engine::Ref<engine::RectTransform> resources_;
  engine::Ref<engine::GameObject> viewport_;
  engine::Ref<engine::ScrollRect> scrollRect_;
  core::Subscriptions subs_;
};

}  // namespace shop
