#include "src/ui/WorldCanvasDrawer.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/ui/NoExpTip.h"

namespace ui {

WorldCanvasDrawer& WorldCanvasDrawer::Get() {
  if (WorldCanvasDrawer* found = engine::Singleton<WorldCanvasDrawer>::Get()) return *found;
  return engine::GameObject::Create("WorldCanvasDrawer").AddComponent<WorldCanvasDrawer>();
}

NoExpTip& WorldCanvasDrawer::ShowNoExpTip(engine::Vector3 position, std::string text) {
  engine::GameObject& go = engine::GameObject::Create("NoExpTip", &transform());
  go.transform().set_position(position);
  NoExpTip& tip = go.AddComponent<NoExpTip>();
  tip.Show(std::move(text));
  return tip;
}

}  // namespace ui
