#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The play button's look: normal or grey, and the play energy a run costs printed on it (the
// survival mode's own cost in survival mode; no cost line without an energy keeper in the scene).
class PlayButtonUI final : public engine::Component {
 public:
  static constexpr const char* graySprite = "PlayButtonGray";
  static constexpr engine::Color grayColor{0.55f, 0.57f, 0.6f, 1.0f};
  static constexpr engine::Color grayBgColor{0.3f, 0.32f, 0.35f, 1.0f};

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  void SetEnergyCost();
  void SetGray();
  void SetColored();

  bool isGray() const { return gray_; }
  const std::string& energyCostText() const;

 private:
  engine::Routine WaitAndUpdateEnergyCost();

  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::GameObject> glow_;
  engine::Ref<engine::Image> energy_;
  engine::Ref<engine::Text> energyCostText_;
  engine::Ref<engine::Text> energyCostTextShadow_;
  std::string normalSprite_;
  engine::Color normalColor_;
  engine::Color normalBgColor_;
  bool gray_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
