#include "src/ui/widgets/SetCameraOnCanvas.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/hud/CameraController.h"

namespace ui {

void SetCameraOnCanvas::Awake() {
  auto* canvas = GetComponent<engine::Canvas>();
  if (!canvas) {
    engine::Log::Error("SetCameraOnCanvas on '" + gameObject().name() + "' has no canvas");
    return;
  }
  // Outside a run there is no run camera and the canvas keeps the one it had.
  hud::CameraController* runCamera = engine::Singleton<hud::CameraController>::Get();
  if (!runCamera) return;
  if (auto* camera = runCamera->GetComponent<engine::Camera>()) canvas->set_worldCamera(camera);
}

}  // namespace ui
