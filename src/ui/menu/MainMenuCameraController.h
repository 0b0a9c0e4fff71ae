#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace ui {

// The switch among the menu's four cameras: each call activates one and deactivates the other
// three; while not active the calls change nothing.
class MainMenuCameraController final : public engine::Component {
 public:
  // Authored: the four camera objects.
  void SetCameras(engine::GameObject* startCamera, engine::GameObject* menuCamera, engine::GameObject* gamemodeCamera,
                  engine::GameObject* heroPickCamera);
  void set_active(bool active) { active_ = active; }

  void TurnOnStartCamera();
  void TurnOnMenuCamera();
  void TurnOnHeroPickCamera();
  void TurnOnGameModePick();

 private:
  void TurnOn(const engine::Ref<engine::GameObject>& camera);

  engine::Ref<engine::GameObject> startCamera_;
  engine::Ref<engine::GameObject> menuCamera_;
  engine::Ref<engine::GameObject> gamemodeCamera_;
  engine::Ref<engine::GameObject> heroPickCamera_;
  bool active_ = true;
};

}  // namespace ui
