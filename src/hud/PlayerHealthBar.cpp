/*
 * Builds a hero's bar in code and keeps it over that hero. Awake hangs the widgets under the base
 * bar's content and puts the gold and item-resource counters on a separate panel, which joins the
 * canvas' numbers layer once a hero is bound. Enabling, disabling and placing are therefore passed
 * on to that panel by hand. The setters write straight into the widgets, and many test their
 * reference first, so that a call without the widget does nothing.
 */
#include "src/hud/PlayerHealthBar.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/BuffPanel.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace hud {

namespace {
// Stand-ins for the two fill sprites.
constexpr engine::Color kLocalPlayerFill{0.30f, 0.85f, 0.35f};
constexpr engine::Color kOtherPlayerFill{0.30f, 0.60f, 0.95f};
constexpr engine::Color kGoldColor{1.0f, 0.84f, 0.25f};
constexpr engine::Color kItemResourceColor{0.75f, 0.85f, 0.95f};
constexpr engine::Color kBadgeColor{0.15f, 0.12f, 0.2f, 0.9f};

// Anchored at x on the parent's top edge with the pivot at the bottom centre, so the widget grows
// upwards: 0.5 is the middle, 0.12 is near the left end.
engine::UiBuilder::Anchors Above(float x) { return {{x, 1}, {x, 1}, {0.5f, 0}}; }
// The mirror case: the pivot is the top centre, so the widget hangs from the parent's bottom edge.
constexpr engine::UiBuilder::Anchors kBelow{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}};

// The number sits on a child stretched over the panel, so hiding the panel hides the number too.
engine::Text& Counter(const engine::UiBuilder& panel, engine::Color color) {
  engine::UiBuilder text = panel.Child("text");
  text.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0)).Text(15, color, engine::TextAnchor::MiddleCenter)
      .Outline(HealthBar::kTextOutline);
  return *text.object().GetComponent<engine::Text>();
}
}  // namespace

void PlayerHealthBar::Awake() {
  // The base runs first; the widgets below are hung under its content().
  HealthBar::Awake();
  BuildShield();
  engine::UiBuilder bar(content());
  engine::UiBuilder hp = bar.Child("hpText");
  hp.Anchor({{1, 0.5f}, {1, 0.5f}, {0, 0.5f}}).Size(engine::Vector2(90, 36)).At(engine::Vector2(36, 0))
      .Text(13, engine::Color::white, engine::TextAnchor::MiddleLeft).Outline(kTextOutline);
  hpText_ = hp.object().GetComponent<engine::Text>();
  engine::UiBuilder name = bar.Child("playerName");
  // Another player chose the name: drawn as typed, never as markup.
  name.Anchor(Above(0.5f)).Size(engine::Vector2(400, 40)).At(engine::Vector2(0, 2)).Literal("")
      .Text(15, engine::Color::white, engine::TextAnchor::LowerCenter).Outline(kTextOutline);
  playerName_ = name.object().GetComponent<engine::Text>();
  // Each tuple carries the member that receives the built object, so one loop fills both fields.
  // The icons start hidden until ShowMasterIcon or SetCrownActive.
  for (auto [icon, member, x] : {std::tuple{"masterIcon", &PlayerHealthBar::masterIcon_, 0.0f},
                                 std::tuple{"crownIcon", &PlayerHealthBar::crownIcon_, 0.12f}}) {
    engine::UiBuilder mark = bar.Child(icon);
    mark.Anchor(Above(x)).Size(engine::Vector2(22, 22)).At(engine::Vector2(0, 4)).Image(icon, kGoldColor).Active(false);
    this->*member = &mark.object();
  }
  engine::UiBuilder stacks = bar.Child("stacksBg");
  // The pivot is the badge's right edge, so it ends 8 units left of the bar.
  stacks.Anchor({{0, 0.5f}, {0, 0.5f}, {1, 0.5f}}).Size(engine::Vector2(36, 36)).At(engine::Vector2(-8, 0))
      .Image("stacksBg", kBadgeColor).Active(false);
  stacksBg_ = &stacks.object();
  stacksText_ = &Counter(stacks, engine::Color::white);
  resourceBar_.Build(content().transform());
  engine::UiBuilder buffs = bar.Child("buffPanel");
  buffs.Anchor(kBelow).Size(engine::Vector2(kWidth * 2, 28)).At(engine::Vector2(0, -6))
      .Row(2, engine::TextAnchor::UpperCenter);
  buffPanel_ = &buffs.object().AddComponent<BuffPanel>();
  BuildNumbersPanel();
}

// The gold and item-resource counters over the name, on a panel of their own.
void PlayerHealthBar::BuildNumbersPanel() {
  engine::UiBuilder panel("numbersPanel", &transform());
  panel.Size(engine::Vector2(kWidth, kBarHeight));
  numbersPanel_ = &panel.rect();
  for (auto [name, member, text, color, x] :
       {std::tuple{"goldPanel", &PlayerHealthBar::goldPanel_, &PlayerHealthBar::goldText_, kGoldColor, -40.0f},
        std::tuple{"itemResourcePanel", &PlayerHealthBar::itemResourcePanel_, &PlayerHealthBar::itemResourceText_,
                   kItemResourceColor, 40.0f}}) {
    engine::UiBuilder counter = panel.Child(name);
    // The name box spans 2 to 42 above the bar's top edge, so 48 clears it when the panel lies
    // over the bar. With a width of 80, the centres at -40 and 40 cover -80 to 0 and 0 to 80: side
    // by side without overlap.
    counter.Anchor(Above(0.5f)).Size(engine::Vector2(80, 36)).At(engine::Vector2(x, 48)).Active(false);
    this->*member = &counter.object();
    this->*text = &Counter(counter, color);
  }
}

void PlayerHealthBar::OnEnable() {
  // On the numbers layer the panel no longer follows the bar's own active state, so it is switched
  // here and in OnDisable.
  if (numbersPanel_) numbersPanel_->gameObject().SetActive(true);
}

void PlayerHealthBar::OnDisable() {
  if (numbersPanel_) numbersPanel_->gameObject().SetActive(false);
}

void PlayerHealthBar::SetPlayerHealth(engine::GameObject& hero) {
  player_ = &hero;
  if (numbersPanel_) ui::WorldCanvasDrawer::Get().AddToNumbers(*numbersPanel_);
}

void PlayerHealthBar::LateUpdate() {
  const engine::GameObject* hero = player_.get();
  // Without a hero the bar and its numbers stay where they last were.
  if (!hero) return;
  PlaceAt(hero->transform().position() + engine::Vector3(0, kHeight, 0), numbersPanel_.get());
}

void PlayerHealthBar::SetHp(int value) {
  if (hpText_) hpText_->set_text(std::to_string(value));
}

void PlayerHealthBar::SetAsLocalPlayer() {
  // An inactive bar keeps even isLocal_ as it was.
  if (!gameObject().activeInHierarchy()) return;
  isLocal_ = true;
  if (playerName_) playerName_->set_text("");
  HealthBar::SetLevel(0, levelColor_);
  // Sprite and colour are set together here and in SetAsOtherPlayer, so a bar can change from one
  // kind to the other without keeping half of the old look.
  if (engine::Image* fill = healthBar()) {
    fill->set_sprite(localPlayerHpSprite_);
    fill->set_color(kLocalPlayerFill);
  }
}

void PlayerHealthBar::SetAsOtherPlayer(const std::string& name, int level) {
  isLocal_ = false;
  // This blanks the number once; SetHp does not look at isLocal_, so a later call writes a number
  // again.
  if (hpText_) hpText_->set_text("");
  if (engine::Image* fill = healthBar()) {
    fill->set_sprite(otherPlayerSprite_);
    fill->set_color(kOtherPlayerFill);
  }
  if (playerName_) playerName_->set_text(name.empty() ? engine::Localization::Translate("nickname") : name);
  SetLevel(level);
}

void PlayerHealthBar::ShowMasterIcon() {
  if (masterIcon_) masterIcon_->SetActive(true);
}

void PlayerHealthBar::HideMasterIcon() {
  if (masterIcon_) masterIcon_->SetActive(false);
}

void PlayerHealthBar::SetCrownActive(bool active) {
  if (crownIcon_) crownIcon_->SetActive(active);
}

namespace {
// Only 0 becomes an empty text; a negative value is written with its sign.
void SetCount(engine::Text* text, int value) {
  if (text) text->set_text(value == 0 ? std::string() : std::to_string(value));
}
void SetShown(engine::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}
}  // namespace

// Showing and counting are independent: SetGold on a hidden panel changes the text but does not
// bring the panel up.
void PlayerHealthBar::ShowGold() { SetShown(goldPanel_.get(), true); }
void PlayerHealthBar::HideGold() { SetShown(goldPanel_.get(), false); }
void PlayerHealthBar::SetGold(int value) { SetCount(goldText_.get(), value); }
void PlayerHealthBar::ShowItemResource() { SetShown(itemResourcePanel_.get(), true); }
void PlayerHealthBar::HideItemResource() { SetShown(itemResourcePanel_.get(), false); }
void PlayerHealthBar::SetItemResource(int value) { SetCount(itemResourceText_.get(), value); }

void PlayerHealthBar::UpdateStacks(int stacks) {
  // Level and badge exclude each other. With 3 stacks the level hides and the badge reads "3";
  // with 0 or fewer the level returns, and the 0 passed on below blanks the badge's text.
  const bool badge = stacks >= 1;
  if (badge) {
    HideLevel();
  } else {
    ShowLevel();
  }
  SetShown(stacksBg_.get(), badge);
  SetCount(stacksText_.get(), badge ? stacks : 0);
}

}  // namespace hud
