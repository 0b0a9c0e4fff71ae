#include "src/scenes/HeroStand.h"

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshShape.h"
#include "src/heroes/HeroPlace.h"
#include "src/settings/fx/PulsingAnimation.h"

namespace scenes {

namespace {
// In front of the shown model (which faces the stand's back), a little above its middle.
constexpr engine::Vector3 kCameraOffset{0.0f, 0.55f, -1.7f};
constexpr engine::Vector3 kCameraTarget{0.0f, 0.22f, 0.0f};
}  // namespace

heroes::HeroPlace& AddHeroStand(engine::GameObject& stand) {
  engine::GameObject& fx = engine::GameObject::Create("ChooseHeroFx", &stand.transform());
  fx.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.2f, 0.02f, 1.2f),
                                           engine::Color{1.0f, 0.85f, 0.3f});
  fx.AddComponent<settings::PulsingAnimation>().Setup(1.0f, 1.15f, 0.8f);
  engine::GameObject& camera = engine::GameObject::Create("HeroCamera", &stand.transform());
  camera.set_tag("MainCamera");
  const engine::Vector3 at = stand.transform().position();
  camera.transform().set_position(at + kCameraOffset);
  camera.transform().LookAt(at + kCameraTarget);
  // Over the scene's own view while shown.
  camera.AddComponent<engine::Camera>().set_depth(1);
  auto& place = stand.AddComponent<heroes::HeroPlace>();
  place.set_chooseHeroFx(&fx);
  place.set_heroCamera(&camera);
  return place;
}

}  // namespace scenes
