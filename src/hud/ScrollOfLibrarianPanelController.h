#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}
namespace perks {
class ChoseElementController;
}
namespace skills {
class SkillController;
struct UISpellInfo;
}
namespace ui {
class ScrollOfLibrarianGamepadController;
}

namespace hud {

// The scroll of the librarian's choices: each reading asks for one more; they are offered one
// after another, each as up to kCards cards of spells the own hero may learn. A shown choice stays
// until a card is taken; with nothing left to learn nothing shows and nothing waits.
class ScrollOfLibrarianPanelController final : public engine::Component {
 public:
  static constexpr const char* kCardLayout = "ChoseElement";
  static constexpr std::size_t kCards = 3;
  // Fewer candidates passing the rarity roll than this, and every candidate stays in the draw.
  static constexpr std::size_t kMinPassed = 4;

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's one; nullptr in a scene without a HUD.
  static ScrollOfLibrarianPanelController* Get();

  void Awake() override;
  void OnDestroy() override;

  // One more choice; the first pending one shows at once.
  void InitPanel();
  void Show();
  void Hide();
  // A card was taken (its effect already taught the spell): the next pending choice, if any.
  void OnSpellChose();

  unsigned panelsCount() const { return panelsCount_; }
  bool isShown() const { return isShown_; }
  const std::vector<engine::Ref<perks::ChoseElementController>>& elements() const { return elements_; }

  // Up to kCards distinct candidates drawn uniformly, from those passing the rarity roll when at
  // least kMinPassed do, else from all.
  static std::vector<const skills::UISpellInfo*> DrawOffer(std::vector<const skills::UISpellInfo*> candidates,
                                                           const std::function<bool(const skills::UISpellInfo&)>& passesRarity);

 private:
  // Makes the cards of one choice and shows them; false when nothing can be learned.
  bool GenerateChoice();
  void ClearCards();
  skills::SkillController* SkillController();

  unsigned panelsCount_ = 0;
  bool isShown_ = false;
  std::vector<engine::Ref<perks::ChoseElementController>> elements_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::ScrollOfLibrarianGamepadController> gamepadController_;
  engine::Ref<skills::SkillController> skillController_;
};

}  // namespace hud
