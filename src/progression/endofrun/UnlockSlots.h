#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/ui/widgets/SlotAppearAnimation.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// A slot of the end-of-run unlock page; it pops in through the appear animation it carries.
class UnlockSlot : public engine::Component {
 public:
  void Awake() override { slotAnimation_ = &gameObject().AddComponent<ui::SlotAppearAnimation>(); }
  ui::SlotAppearAnimation* slotAnimation() const { return slotAnimation_.get(); }

 private:
  engine::Ref<ui::SlotAppearAnimation> slotAnimation_;
};

// A world in the end-of-run unlock row: its picture and name.
class UnlockWorldSlot : public UnlockSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Set(const std::string& sprite, const std::string& nameTerm);

  const engine::Image* image() const { return image_.get(); }
  const engine::Text* mapName() const { return mapName_.get(); }

 private:
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Text> mapName_;
};

// The newly reached world.
class UnlockMapSlot final : public UnlockWorldSlot {};
// The hard-mode world that opens next.
class ModeUnlockSlot final : public UnlockWorldSlot {};
// The daily quests opening; its looks are all in its layout, and the page keeps it hidden.
class QuestsUnlockSlot final : public UnlockSlot {};

// One level-up perk of the new world: its icon and translated name.
class UnlockPerkSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Set(const std::string& icon, const std::string& nameTerm);

  const engine::Image* image() const { return image_.get(); }
  const engine::Text* perkName() const { return perkName_.get(); }

 private:
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Text> perkName_;
};

// One item of the new world's level: its quality background and icon.
class UnlockItemSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Set(const std::string& background, const std::string& icon);

  const engine::Image* bg() const { return bg_.get(); }
  const engine::Image* image() const { return image_.get(); }

 private:
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> image_;
};

// A row of entries of one kind (the perks or the items) under one appear animation; the entries
// are the row's children in order, and the filler hides those it does not use.
template <class Entry>
class UnlockRowSlot : public UnlockSlot {
 public:
  std::vector<Entry*> Entries() const {
    std::vector<Entry*> entries;
    gameObject().GetComponentsInChildren(entries, true);
    return entries;
  }
};

class UnlockPerksSlot final : public UnlockRowSlot<UnlockPerkSlot> {};
class UnlockItemsSlot final : public UnlockRowSlot<UnlockItemSlot> {};

}  // namespace progression
