#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace effects {
class GameEffect;
}
namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}
namespace skills {
class SkillDescription;
}

namespace perks {

class ItemSelectController;

// A choice card: a picture, a name and, where the card has one, a description, in a rare or a
// regular frame. Taking it applies its effect to the own hero, then tells its panel.
class ChoseElementController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Terms; the skill is the card's subject, kept for its panel.
  void SetElement(const std::string& sprite, const std::string& nameTerm, const std::string& descriptionTerm,
                  std::shared_ptr<const effects::GameEffect> effect, const skills::SkillDescription* skill, bool isRare);
  void ApplyEffect();
  void Highline();
  void DisableHighline();
  bool isHighlighted() const;
  void set_onApplyEffect(std::function<void()> onApplyEffect) { onApplyEffect_ = std::move(onApplyEffect); }

  std::string nameTerm() const;
  const skills::SkillDescription* skill() const { return skill_; }
  bool isRare() const { return isRare_; }
  ItemSelectController* itemSelectController() const { return itemSelectController_.get(); }

 private:
  bool isRare_ = false;
  const skills::SkillDescription* skill_ = nullptr;
  std::shared_ptr<const effects::GameEffect> applyingEffect_;
  std::function<void()> onApplyEffect_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Text> nameLocalize_;
  engine::Ref<engine::Text> descriptionLocalize_;
  engine::Ref<ItemSelectController> itemSelectController_;
  engine::Ref<engine::GameObject> rareBack_;
  engine::Ref<engine::GameObject> regularFrame_;
  engine::Ref<engine::GameObject> rareFrame_;
};

}  // namespace perks
