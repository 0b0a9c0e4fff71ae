#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace hud {

// A jinn's sign on the level map: green while its extra blessing is on offer, red otherwise. In
// the time mode it stays hidden until the own hero's mark comes within kShowDistance map units.
class JinnMapIcon final : public engine::Component {
 public:
  static constexpr float kShowDistance = 130.0f;
  static constexpr engine::Color kGreen{0.35f, 0.9f, 0.4f};
  static constexpr engine::Color kRed{0.9f, 0.25f, 0.2f};

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void Update() override;

  void SetPlayerMark(engine::RectTransform* mark);
  void SetGreenColor();
  void SetRedColor();
  void Hide();

  bool isHidden() const { return isHidden_; }
  bool isGreen() const { return isGreen_; }

 private:
  void ShowContent(bool shown);

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> sign_;
  engine::Ref<engine::RectTransform> playerMark_;
  bool isHidden_ = false;
  bool isGreen_ = false;
};

}  // namespace hud
