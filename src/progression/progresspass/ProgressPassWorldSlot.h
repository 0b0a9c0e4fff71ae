#pragma once
#include <vector>

#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassTaskSlot.h"

namespace engine {
class Image;
}

namespace progression {

class ProgressPassNewPerkSlot;

// The track's new-world reward: the world's picture and name and the level-up perks it opens. It
// has no get button: the world is collected as soon as the track makes it the current reward.
class ProgressPassWorldSlot final : public ProgressPassTaskSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Takes the perk entries under "perks" in their order; the items under "items" are the template's.
  void Awake() override;
  void ChangeLanguage() override { UpdateSlotUI(); }
  void UpdateSlotUI() override;
  // Collects the world: its perks unlock, the mode goes back to adventure, the pass records it.
  void ActivateGetButton() override;

 private:
  // The world's perks fill the entries in order; perks beyond the entries are not shown.
  void SetPerks(int world);

  engine::Ref<engine::Image> worldImage_;
  engine::Ref<engine::Text> worldNameText_;
  std::vector<engine::Ref<ProgressPassNewPerkSlot>> perks_;
};

}  // namespace progression
