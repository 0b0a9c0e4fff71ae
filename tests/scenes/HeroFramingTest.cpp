#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/run/GameManager.h"
#include "tests/support/OfflineRunLevel.h"

namespace {

std::string PathOf(const engine::Transform& t) {
  return t.parent() ? PathOf(*t.parent()) + "/" + t.gameObject().name() : t.gameObject().name();
}

// The rectangles the run HUD draws something in but the messages and the level's name banner
// (origin bottom-left, as the camera's screen points).
std::vector<std::pair<std::string, engine::Rect>> DrawnHud() {
  engine::Canvas::ForceUpdateCanvases();
  std::vector<std::pair<std::string, engine::Rect>> drawn;
  engine::GameObject* hud = engine::GameObject::Find("HUD");
  if (!hud) return drawn;
  std::vector<engine::Graphic*> graphics;
  hud->GetComponentsInChildren(graphics);
  for (const engine::Graphic* g : graphics) {
    if (!g->isActiveAndEnabled() || g->drawnColor().a * engine::CanvasGroup::GroupAlpha(g->gameObject()) <= 0) continue;
    std::string path = PathOf(g->transform());
    // The feed's rows and the level's name pass over the world for a few seconds and go.
    if (path.starts_with("HUD/SafeArea/MessagePanel/") || path.starts_with("HUD/SafeArea/StartLvlTooltip")) continue;
    drawn.emplace_back(std::move(path), g->rectTransform().worldRect());
  }
  return drawn;
}

// The hero, its bar over it and the ground round it where the mobs that fight it stand are on the
// screen and not under the HUD, whichever way the window stands; the hero itself keeps to the middle.
TEST(HeroFraming, TheHeroItsBarAndTheGroundRoundItStayClearOfTheHudInBothWindowShapes) {
  constexpr float kReach = 5;  // world units round the hero
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    world.RunFor(2.0);  // the camera settles
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    ASSERT_NE(hero, nullptr);
    const engine::Vector3 feet = hero->transform().position();
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 onScreen = camera.WorldToScreenPoint(feet);
    EXPECT_NEAR(onScreen.x, width / 2.0f, width / 4.0f);
    EXPECT_NEAR(onScreen.y, height / 2.0f, height / 4.0f);
    std::vector<std::pair<std::string, engine::Vector3>> points = {
        {"feet", feet}, {"bar", feet + engine::Vector3(0, hud::PlayerHealthBar::kHeight, 0)}};
    for (int i = 0; i < 8; ++i) {
      const float angle = 0.785398f * static_cast<float>(i);
      points.emplace_back("ground at " + std::to_string(i * 45) + " degrees",
                          feet + kReach * engine::Vector3(std::sin(angle), 0, std::cos(angle)));
    }
    const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const auto hud = DrawnHud();
    ASSERT_FALSE(hud.empty());
    for (const auto& [what, at] : points) {
      const engine::Vector3 p = camera.WorldToScreenPoint(at);
      EXPECT_TRUE(screen.Contains(engine::Vector2(p.x, p.y)))
          << what << " off the screen at " << p.x << ", " << p.y;
      for (const auto& [path, rect] : hud) {
        EXPECT_FALSE(rect.Contains(engine::Vector2(p.x, p.y))) << what << " at " << p.x << ", " << p.y << " under " << path;
      }
    }
  }
}

}  // namespace
