/*
 * Plays one client's input by finding widgets by path, testing that a ray through the chosen point
 * hits them, and pressing there. A path click runs FindOnTop, Down, one world step, Release and
 * another step; a miss returns false without stepping, so Click can be polled inside RunUntil. The
 * stick and the keys work differently: Steer only records the finger and Tap only presses the key,
 * and the stepper added in the constructor feeds the touches and lets the key go as the world
 * steps.
 */
#include "tests/support/PlayerHands.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "tests/support/RunButtons.h"

namespace testing_support {

namespace {
// Where the finger lands: the stick's half of the screen.
const engine::Vector2 kStickCentre(320, 240);
// Past the stick's dead zone, inside its rim.
constexpr float kPush = 120;

// The first shown widget at the path: rows made at run time share a name, and a finger can only
// land on one that shows.
engine::Transform* FindShown(const engine::Transform& from, std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // A shown child with the right name may still lack the rest of the path, and the search then
  // goes on to its siblings: for "slot/button", a first slot whose button is switched off is
  // passed over for the second.
  for (int i = 0; i < from.childCount(); ++i) {
    engine::Transform* child = &from.GetChild(i);
    if (child->gameObject().name() != head || !child->gameObject().activeSelf()) continue;
    if (slash == std::string_view::npos) return child;
    if (engine::Transform* found = FindShown(*child, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Longer than a window's show or hide animation.
constexpr double kPopUpAnimationSeconds = 0.5;

}  // namespace

PlayerHands::PlayerHands(TestWorld& world, int client) : world_(world), client_(client) {
  // The stepper captures this, so the object must stay alive at the same address for as long as
  // the world steps. A tapped key counts steps from 0: the first step leaves it down and the
  // second, at 2, lets it go.
  world_.AddStepper([this](float) {
    world_.In(client_, [&] {
      engine::InputState& input = engine::InputState::Get();
      input.SetTouches(fingers_.NextFrame());
      if (tapped_ != engine::KeyCode::None && ++tapFrames_ == 2) {
        input.ReleaseKey(tapped_);
        tapped_ = engine::KeyCode::None;
      }
    });
  });
}

engine::GameObject* PlayerHands::FindOnTop(const std::string& path, engine::Vector2& at, engine::Vector2 fraction) const {
  engine::Canvas::ForceUpdateCanvases();
  const std::size_t slash = path.find('/');
  engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
  if (!root) return nullptr;
  engine::Transform* found = slash == std::string::npos ? &root->transform() : FindShown(root->transform(), path.substr(slash + 1));
  return OnTop(found, at, fraction) ? &found->gameObject() : nullptr;
}

bool PlayerHands::OnTop(engine::Transform* widget, engine::Vector2& at, engine::Vector2 fraction) {
  // A null widget, as when FindShown found nothing, fails the cast and comes back as false.
  auto* rect = dynamic_cast<engine::RectTransform*>(widget);
  if (!rect || !rect->gameObject().activeInHierarchy()) return false;
  const engine::Rect r = rect->worldRect();
  // For a rectangle at (100, 40) sized 200 by 60, the fraction (0.5, 0.5) gives (200, 70). The
  // point is set even when the ray then hits something else.
  at = engine::Vector2(r.x + r.width * fraction.x, r.y + r.height * fraction.y);
  const engine::GameObject* hit = engine::EventSystem::current().Raycast(at);
  // A hit on a part nested in the widget, such as a button's label, counts as a hit on the widget.
  return hit && hit->transform().IsChildOf(*rect);
}

bool PlayerHands::CloseEventStartPopUp() {
  if (!Click("StartEventPanel/content/Frame/closeButton") && !Click("GameEventStartedPanel/content/Frame/closeButton")) return false;
  // Time for the panel to fade, so that the next click does not meet it on its way out.
  world_.RunFor(kPopUpAnimationSeconds);
  return true;
}

bool PlayerHands::PressTheEventsButton(double limitSeconds) {
  return world_.RunUntil([&] {
    if (Click("GameEventsButton")) return true;
    // Closing a pop-up does not end the wait; the chain closes at most one per pass, and the next
    // pass tries the events button again.
    if (!Click("GameEventStartedPanel/content/Frame/closeButton") && !Click("GameEventChestIntroPopup/Window/Frame/closeButton"))
      Click("ProgressPackOfferWindow/Window/Frame/closeButton");
    return false;
  }, limitSeconds);
}

bool PlayerHands::ClickWhenShown(const std::string& path, double limitSeconds) {
  return world_.RunUntil([&] {
    if (Click(path)) return true;
    CloseEventStartPopUp();
    return false;
  }, limitSeconds);
}

std::string PlayerHands::Obstacle(const std::string& path) const {
  return world_.In(client_, [&]() -> std::string {
    engine::Vector2 at;
    if (FindOnTop(path, at)) return {};
    const std::size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root) return path + ": no root";
    engine::Transform* found = slash == std::string::npos ? &root->transform() : FindShown(root->transform(), path.substr(slash + 1));
    // FindShown skips inactive children, so a widget switched off below the root is reported as
    // not found. Hidden is left for a root that is inactive itself or stands under something
    // inactive.
    auto* rect = dynamic_cast<engine::RectTransform*>(found);
    if (!rect) return path + ": not found";
    if (!rect->gameObject().activeInHierarchy()) return path + ": hidden";
    const engine::Rect r = rect->worldRect();
    const engine::GameObject* hit = engine::EventSystem::current().Raycast(engine::Vector2(r.x + r.width / 2, r.y + r.height / 2));
    if (!hit) return path + ": nothing takes the click";
    std::string over = hit->name();
    for (const engine::Transform* up = hit->transform().parent(); up; up = up->parent()) over = up->gameObject().name() + "/" + over;
    return path + ": under " + over;
  });
}

void PlayerHands::Down(engine::Vector2 at) {
  engine::InputState& input = engine::InputState::Get();
  input.SetMousePosition(at);
  input.PressKey(engine::KeyCode::Mouse0);
  engine::EventSystem::current().PointerDown(at);
  // Release lifts the mouse at this point, even if the widget has moved since.
  pressedAt_ = at;
  pressed_ = true;
}

bool PlayerHands::Press(const std::string& path) { return PressWithin(path, engine::Vector2(0.5f, 0.5f)); }

bool PlayerHands::PressWithin(const std::string& path, engine::Vector2 fraction) {
  return world_.In(client_, [&] {
    engine::Vector2 at;
    if (!FindOnTop(path, at, fraction)) return false;
    Down(at);
    return true;
  });
}

bool PlayerHands::ReleaseAfterPress(bool pressed) {
  if (!pressed) return false;
  // Without a step between them, the press and the release would fall in the same frame.
  world_.Step();
  Release();
  world_.Step();
  return true;
}

void PlayerHands::Release() {
  if (!pressed_) return;
  world_.In(client_, [&] {
    engine::InputState::Get().ReleaseKey(engine::KeyCode::Mouse0);
    engine::EventSystem::current().PointerUp(pressedAt_);
  });
  pressed_ = false;
}

bool PlayerHands::Click(engine::GameObject& widget) {
  const bool pressed = world_.In(client_, [&] {
    // OnTop measures the widget but does not refresh the layout itself; FindOnTop does that for
    // the path clicks.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector2 at;
    if (!OnTop(&widget.transform(), at)) return false;
    Down(at);
    return true;
  });
  return ReleaseAfterPress(pressed);
}

bool PlayerHands::Click(const std::string& path) { return ReleaseAfterPress(Press(path)); }

bool PlayerHands::ClickWithin(const std::string& path, engine::Vector2 fraction) {
  return ReleaseAfterPress(PressWithin(path, fraction));
}

std::string PlayerHands::OnTopOf(const std::string& path) const {
  return world_.In(client_, [&] {
    engine::Canvas::ForceUpdateCanvases();
    const std::size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root) return std::string();
    engine::Transform* found = slash == std::string::npos ? &root->transform() : FindShown(root->transform(), path.substr(slash + 1));
    auto* rect = dynamic_cast<engine::RectTransform*>(found);
    if (!rect) return std::string();
    const engine::Rect r = rect->worldRect();
    const engine::GameObject* hit = engine::EventSystem::current().Raycast(engine::Vector2(r.x + r.width / 2, r.y + r.height / 2));
    std::string taken;
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
      taken = taken.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + taken;
    }
    return taken;
  });
}

bool PlayerHands::CloseProgressPackPopUp(double limitSeconds) {
  constexpr const char* kClose = "ProgressPackOfferWindow/Window/Frame/closeButton";
  engine::Vector2 at;
  // Only looks, without pressing, so that the show can finish before the click.
  const auto shown = [&] { return world_.In(client_, [&] { return FindOnTop(kClose, at) != nullptr; }); };
  if (!world_.RunUntil(shown, limitSeconds)) return false;
  world_.RunFor(kPopUpAnimationSeconds);
  if (!Click(kClose)) return false;
  world_.RunFor(kPopUpAnimationSeconds);
  return true;
}

bool PlayerHands::ExitTheEndPanel(double limitSeconds) {
  constexpr const char* kExit = "HUD/Statistic/EndGamePanel/content/exitButton";
  constexpr const char* kBankProceed = "HUD/Statistic/PigBankEndGameWindow/content/proceedButton";
  constexpr const char* kPowerUpProceed = "HUD/Statistic/HeroPowerUpPanel/content/proceedButton";
  // The trailing false keeps the wait going after a proceed click; only a click on the exit ends
  // it.
  return world_.RunUntil([&] { return Click(kExit) || ((Click(kPowerUpProceed) || Click(kBankProceed)) && false); },
                         limitSeconds);
}

bool PlayerHands::LeaveTheRunsEnd(double limitSeconds) {
  // Which pages come depends on the mode and on what the run earned.
  return world_.RunUntil(
      [&] {
        for (const char* page : {run_buttons::kStatisticsButton, run_buttons::kGuildOkButton, run_buttons::kProceedButton}) {
          if (Click(page)) return false;
        }
        // The zero limit leaves the waiting to the outer RunUntil, which comes back to the pages
        // on its next pass.
        return ExitTheEndPanel(0.0);
      },
      limitSeconds);
}

bool PlayerHands::OpenTheChestsShown(double limitSeconds) {
  const auto shown = [&] {
    return world_.In(client_, [] {
      const auto* opening = engine::FindObjectOfType<shop::OpenChestPanel>();
      return opening && opening->shown();
    });
  };
  if (!world_.RunUntil(shown, limitSeconds)) return false;
  // A press a moment, as a player taps through the items; the summary of the chest's items ends it.
  constexpr double kTapSeconds = 0.5;
  // The limit counts anew here, after the wait above: with 10 seconds the tapping gets up to 20
  // rounds of half a second. The frames the clicks themselves take are not counted in.
  for (double waited = 0; waited < limitSeconds; waited += kTapSeconds) {
    if (!shown()) return true;
    if (!Click("FullChestItemsPanel/closeButton")) Click("OpenChestPanel/nextItemButton");
    world_.RunFor(kTapSeconds);
  }
  return !shown();
}

void PlayerHands::Steer(engine::Vector3 direction) {
  const engine::Vector2 ground(direction.x, direction.z);
  // Height is ignored, and dividing by the length makes the push equally strong for any direction
  // given. Once the finger is down, (0, 0, 2) gives ground (0, 2), a push of (0, 120) and a finger
  // at (320, 120). A length near zero lifts the finger instead, which also avoids dividing by
  // zero.
  const float length = glm::length(ground);
  if (length < 1e-4f) {
    if (fingerDown_) fingers_.Up(0, kStickCentre);
    fingerDown_ = false;
    return;
  }
  // The stick centres where the finger lands; the push comes with its next frame.
  if (!fingerDown_) {
    fingers_.Down(0, kStickCentre);
    fingerDown_ = true;
    return;
  }
  // The stick's screen axes run against the ground's.
  fingers_.Move(0, kStickCentre - ground / length * kPush);
}

void PlayerHands::Tap(engine::KeyCode key) {
  // One key at a time: a tap made before the last key is let go is ignored.
  if (tapped_ != engine::KeyCode::None) return;
  world_.In(client_, [&] { engine::InputState::Get().PressKey(key); });
  tapped_ = key;
  tapFrames_ = 0;
}

void PlayerHands::Type(const std::string& text) {
  world_.In(client_, [&] { engine::EventSystem::current().SendText(text); });
}

}  // namespace testing_support
