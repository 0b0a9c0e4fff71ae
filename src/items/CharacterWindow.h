#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine

namespace items {

// The menu's hero window: the hero button opens it over the menu's screens and its close button
// closes it, telling the menu (the hero button, the new-item marks, the menu tutorial) that it
// closed. Its badges mark new heroes and hero perks that can be raised.
class CharacterWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const;

 private:
  void Show();
  void Hide();
  void OnCloseClick();
  void OnChangeHeroClick();
  void OnHeroInfoClick();
  void RefreshBadges();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> newHeroNotification_;
  engine::Ref<engine::GameObject> canUpgradeHeroPerkNotification_;
  core::Subscriptions subs_;
};

// The menu's hero button's badges: new items, new heroes, hero perks to raise, and the attention
// background an upgradable item lights until the window opens.
class CharacterButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static CharacterButton* GetCharacterButton();

  void Awake() override;
  void Start() override;

  bool isNewItems() const { return isNewItems_; }
  bool isAttentionShown() const;

 private:
  void RefreshNewItems();
  void RefreshHeroes();
  void RefreshAll();
  void ShowAttention();
  void HideAttention();

  engine::Ref<engine::GameObject> notificationBg_;
  engine::Ref<engine::GameObject> newItemNotification_;
  engine::Ref<engine::GameObject> newHeroNotification_;
  engine::Ref<engine::GameObject> canUpgradeHeroPerkNotification_;
  bool isNewItems_ = false;
  core::Subscriptions subs_;
};

// The area over the hero model: a press lets the hero stage turn the model with the drag.
class CharacterRotate final : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace items
