#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace hud {
class BossStartScreenPanelController;
}

namespace ui {

// The start screen's boss figure: one of the bosses the player already knows from the atlas, picked
// at random once per launch, with the best grade against it; the default figure while none is
// known. The bosses are menu data; their figures are made under "Figures".
class RandomHeroShower final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  // Picks anew on the first menu of a launch; later menus show the launch's pick again.
  void Start() override;

  void ShowRandomBoss();

  // The card shown; empty for the default figure.
  const std::string& shownCard() const { return shownCard_; }

 private:
  struct BossOnStartScreen {
    std::string bossCard;
    engine::Ref<engine::GameObject> bossScreenGo;
  };

  void Show(const BossOnStartScreen* boss);

  engine::Ref<engine::Transform> figures_;
  engine::Ref<engine::GameObject> defaultScreenBoss_;
  engine::Ref<hud::BossStartScreenPanelController> bossPanel_;
  std::vector<BossOnStartScreen> bosses_;
  std::string shownCard_;
};

}  // namespace ui
