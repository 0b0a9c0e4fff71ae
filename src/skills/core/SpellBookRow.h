#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}

namespace skills {

struct UISpellInfo;

// One spell of the spell book tab or the slot chooser: its icon, its name and, where the row has
// room, what it does.
class SpellBookRow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // A record of the own hero's book, which outlives the tab.
  void Bind(const UISpellInfo* info);
  const UISpellInfo* spellInfo() const { return spellInfo_; }

 private:
  const UISpellInfo* spellInfo_ = nullptr;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> name_;
  engine::Ref<engine::GameObject> description_;
};

}  // namespace skills
