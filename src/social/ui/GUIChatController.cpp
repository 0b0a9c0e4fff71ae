/*
 * Opens, closes and fades the chat panel. Return toggles it unless the console is open, and while
 * it is open ActivityCheck closes it once the player has left it alone. Closing hides the input at
 * once but leaves the history up for a while, after which HideChatRoutine fades its background.
 * The flag isHidden_ ties these together: Show clears it, which ends a fade, and HideInput sets
 * it, which ends the activity check. In a game, opening the chat also switches off the hero's
 * movement and skills.
 */
#include "src/social/ui/GUIChatController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/skills/core/SkillController.h"
#include "src/social/ChatEvents.h"

namespace social {

namespace {
// Stops at zero so that a fade cannot overshoot: 0.02 less a step of 0.03 gives 0, not -0.01.
engine::Color WithAlpha(engine::Color c, float alpha) {
  c.a = std::max(alpha, 0.0f);
  return c;
}
}  // namespace

void GUIChatController::BindWidgets(engine::WidgetTable& t) {
  using P = GUIChatController;
  t.Widget("chatPanel", &P::chatPanel_);
  t.Widget("chatPanel/chatField", &P::chatField_);
  t.Widget("chatPanel/chatField/chatText", &P::chatText_);
  t.Widget("chatPanel/chatField/chatScroll", &P::chatScroll_);
  t.Widget("chatPanel/inputPanel", &P::inputPanel_);
  t.Widget("chatPanel/inputPanel/inputFieldChat", &P::inputFieldChat_);
  t.Widget("chatPanel/inputPanel/addressorField", &P::addressorField_);
  t.Widget("chatPanel/tooltipPanel", &P::tooltipPanel_);
  t.Widget("chatPanel/tooltipPanel/tooltipText", &P::tooltipText_);
}

// The static empty string gives the returned reference something lasting to point at when the
// label is missing. Callers treat that case like an empty addressor.
const std::string& GUIChatController::addressor() const {
  static const std::string kNone;
  const engine::Text* label = addressorField_.get();
  return label ? label->text() : kNone;
}

void GUIChatController::set_addressor(const std::string& text) {
  if (engine::Text* label = addressorField_.get()) label->set_text(text);
}

// Scrolling is added in code instead of being bound as a widget. Without the chat field there is
// none, so other methods test chatFieldScroll_ before using it.
void GUIChatController::Awake() {
  engine::Image* field = chatField_.get();
  if (!field) return;
  auto& scroll = field->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_horizontal(false);
  if (engine::Text* text = chatText_.get()) scroll.set_content(&text->rectTransform());
  chatFieldScroll_ = &scroll;
}

void GUIChatController::Start() {
  if (engine::GameObject* panel = chatPanel_.get()) panel->SetActive(true);
  // The tooltip's colors are saved before a fade can change them; Show puts them back.
  if (engine::Image* tooltip = tooltipPanel_.get()) tooltipPanelColor_ = tooltip->color();
  if (engine::Text* tooltip = tooltipText_.get()) tooltipTextColor_ = tooltip->color();
  // The subscription reports later changes alone, so the console's present state is read here.
  if (const devtools::ConsolePanelController* console = devtools::ConsolePanelController::Get()) {
    isConsolActive_ = console->isConsolActive();
  }
  subs_.Add<core::ConsolStatusChanged>(this, &GUIChatController::OnConsolStatusChanged);
  HideChat(false);
}

void GUIChatController::Update() {
  // Return also belongs to the console, so the chat leaves the key alone while that is open.
  if (!engine::Input::GetKeyDown(engine::KeyCode::Return) || isConsolActive_) return;
  if (isHidden_) {
    Show();
  } else if (isInGame_) {
    HideChatInGame();
  } else {
    HideChat(true);
  }
}

void GUIChatController::OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args) {
  isConsolActive_ = args->isConsolActive;
}

void GUIChatController::PublishActive(bool active) {
  // The arguments live on the stack, so a handler must not keep the pointer after the call.
  core::ChatActiveStateEventArgs args(active);
  core::GlobalEventManager::Get().GetEvent<core::ChatActiveStateEvent>().Publish(&args);
}

// Without a current hero nothing happens, and a hero lacking one of the two components still has
// the other switched.
void GUIChatController::SetHeroControls(bool on) {
  player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  if (!hero) return;
  if (auto* movement = hero->GetComponent<player::PlayerController>()) movement->set_enabled(on);
  if (auto* skills = hero->GetComponent<skills::SkillController>()) skills->set_enabled(on);
}

void GUIChatController::SetTooltipShown(bool shown) {
  if (engine::Image* tooltip = tooltipPanel_.get()) tooltip->gameObject().SetActive(shown);
}

// The part shared by all ways of closing. It leaves the history's colors and the tooltip to the
// caller, since these differ between an instant close and a fading one.
void GUIChatController::HideInput() {
  // The closed history stays drawn faintly but takes no clicks: the windows under it keep theirs.
  if (engine::Image* field = chatField_.get()) field->set_raycastTarget(false);
  if (engine::ScrollRect* scroll = chatFieldScroll_.get()) scroll->set_enabled(false);
  if (engine::GameObject* bar = chatScroll_.get()) bar->SetActive(false);
  // The panel and the label turn transparent but stay active; the input field itself is
  // deactivated.
  if (engine::Image* input = inputPanel_.get()) input->set_color(WithAlpha(input->color(), 0));
  if (engine::Text* label = addressorField_.get()) label->set_color(WithAlpha(label->color(), 0));
  if (engine::InputField* field = inputFieldChat_.get()) {
    field->DeactivateInputField();
    field->gameObject().SetActive(false);
  }
  isHidden_ = true;
}

void GUIChatController::Show() {
  // With no addressor the chat stays closed and nothing is published.
  if (addressor().empty()) return;
  PublishActive(true);
  if (isInGame_) SetHeroControls(false);
  SetTooltipShown(false);
  if (engine::Image* tooltip = tooltipPanel_.get()) tooltip->set_color(tooltipPanelColor_);
  if (engine::Text* tooltip = tooltipText_.get()) tooltip->set_color(tooltipTextColor_);
  // A fade may have lowered these colors, so they are set afresh at each opening.
  if (engine::Image* field = chatField_.get()) {
    field->set_color(engine::Color(0, 0, 0, kHistoryAlpha));
    field->set_raycastTarget(true);
  }
  if (engine::ScrollRect* scroll = chatFieldScroll_.get()) scroll->set_enabled(true);
  if (engine::GameObject* bar = chatScroll_.get()) bar->SetActive(true);
  if (engine::Text* text = chatText_.get()) text->set_color(engine::Color::white);
  if (engine::Image* input = inputPanel_.get()) input->set_color(engine::Color::white);
  if (engine::Text* label = addressorField_.get()) label->set_color(adressorColor_);
  if (engine::InputField* field = inputFieldChat_.get()) {
    field->gameObject().SetActive(true);
    field->ActivateInputField();
  }
  // A fade still running sees this after its current wait and ends without lowering the colors
  // further.
  isHidden_ = false;
  isPointerExit_ = false;
  // The check from an earlier opening may still be in its wait; stopping it keeps two from running
  // side by side.
  if (activityCheck_) StopCoroutine(activityCheck_);
  activityCheck_ = StartCoroutine(ActivityCheck());
}

// A smooth close leaves the background up and starts the fade. The other form clears the
// background immediately, dims the text and starts no fade; Start uses it to set the closed state.
void GUIChatController::HideChat(bool smooth) {
  PublishActive(false);
  if (smooth) {
    SetTooltipShown(!addressor().empty());
    HideInput();
    RestartFade();
    return;
  }
  SetTooltipShown(false);
  if (engine::Image* field = chatField_.get()) field->set_color(engine::Color(0, 0, 0, 0));
  if (engine::Text* text = chatText_.get()) text->set_color(engine::Color(1, 1, 1, kClosedHistoryTextAlpha));
  HideInput();
}

void GUIChatController::HideChatInGame() {
  PublishActive(false);
  const player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  // Show switched the controls off. A dead hero does not get them back by closing the chat.
  if (hero && !hero->isDead()) SetHeroControls(true);
  SetTooltipShown(true);
  HideInput();
  RestartFade();
}

// Shows the history without opening the input, so isHidden_ is untouched. If the chat is open when
// the waiting time ends, the fade loop does not start and the history stays.
void GUIChatController::ShowChatTextField() {
  SetTooltipShown(!addressor().empty());
  if (engine::Image* field = chatField_.get()) field->set_color(engine::Color(0, 0, 0, kHistoryAlpha));
  if (engine::Text* text = chatText_.get()) text->set_color(engine::Color::white);
  RestartFade();
}

std::string GUIChatController::GetTranslate(const std::string& term) { return engine::Localization::Translate(term); }

void GUIChatController::OnPointerEnter(engine::PointerEventData&) {
  isPointerEnter_ = true;
  isPointerExit_ = false;
}

void GUIChatController::OnPointerExit(engine::PointerEventData&) {
  isPointerEnter_ = false;
  isPointerExit_ = true;
}

// Replaces a waiting or running fade, so the history gets the full showChatTime_ again.
void GUIChatController::RestartFade() {
  if (hideChatCoroutine_) StopCoroutine(hideChatCoroutine_);
  hideChatCoroutine_ = StartCoroutine(HideChatRoutine());
}

engine::Routine GUIChatController::ActivityCheck() {
  while (!isHidden_) {
    co_await engine::WaitForSeconds{kActivityCheckInterval};
    // The chat may have been closed during the wait; closing it again would publish the event
    // twice and restart the fade.
    if (isHidden_) break;
    const engine::InputField* field = inputFieldChat_.get();
    // A pointer on the panel or a focused input field counts as use and postpones the closing to a
    // later check.
    if (IsPointerOnPanel() || (field && field->isFocused())) continue;
    if (isInGame_) {
      HideChatInGame();
    } else {
      HideChat(true);
    }
  }
  // The handle is dropped so that Show does not try to stop a finished coroutine.
  activityCheck_ = {};
}

engine::Routine GUIChatController::HideChatRoutine() {
  co_await engine::WaitForSeconds{showChatTime_};
  engine::Image* field = chatField_.get();
  engine::Image* tooltip = tooltipPanel_.get();
  engine::Text* tooltipText = tooltipText_.get();
  // The steps come from the starting alpha and stay fixed, so the fade is even: with ten steps, an
  // alpha of 0.5 would lose 0.05 each time. A missing widget gets a step of zero.
  const float fieldStep = field ? field->color().a / kFadeSteps : 0;
  const float tooltipStep = tooltip ? tooltip->color().a / kFadeSteps : 0;
  const float textStep = tooltipText ? tooltipText->color().a / kFadeSteps : 0;
  while (isHidden_ && field && field->color().a > 0) {
    field->set_color(WithAlpha(field->color(), field->color().a - fieldStep));
    // Outside a game the tooltip keeps its color while the background fades.
    if (isInGame_) {
      if (tooltip) tooltip->set_color(WithAlpha(tooltip->color(), tooltip->color().a - tooltipStep));
      if (tooltipText) tooltipText->set_color(WithAlpha(tooltipText->color(), tooltipText->color().a - textStep));
    }
    // The wait is measured in frame times, so the fade takes longer at a low frame rate.
    co_await engine::WaitForSeconds{engine::Time::deltaTime() * kFadeStepFrames};
    // The widgets may have been destroyed during the wait, so the pointers are read again before
    // use.
    field = chatField_.get();
    tooltip = tooltipPanel_.get();
    tooltipText = tooltipText_.get();
  }
  hideChatCoroutine_ = {};
}

}  // namespace social
