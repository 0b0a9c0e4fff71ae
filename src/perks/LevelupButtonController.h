#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace core {
struct LevelUpEffect;
}
namespace engine {
class GameObject;
class Image;
class LocalizedText;
class WidgetTable;
}

namespace perks {

// One perk button of a level-up offer: the slot-machine reveal, one pick per set of buttons, the
// chosen effect applied to the local hero and the pick reported.
class LevelupButtonController final : public engine::Component,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerExitHandler {
 public:
  using Entries = std::vector<const core::LevelUpEffect*>;
  static constexpr float kRevealStep = 0.005f;

  static void BindWidgets(engine::WidgetTable& t);

  // Shared by every button of the client.
  static bool isAnimationRun();
  static bool isApplied();
  static bool isBlessingApplied();
  // The buttons were cleared: a set cleared during its reveal must not leave the next refusing picks.
  static void EndReveals();

  // A new button opens its set to one pick of each kind.
  void Awake() override;
  void OnDestroy() override;

  void SetEffect(const core::LevelUpEffect& entry);
  void SetAnimation(const Entries& allEffects, float seconds);
  // A perk that gives a passive skill shows the skill's name.
  void SetPassiveSpell(int spellId, std::string nameTerm);
  void SetLastSlot(bool last) { isLastSlot_ = last; }
  void SetBlessing(bool blessing) { isBlessing_ = blessing; }
  void SetOnApplyEffect(std::function<void(const core::LevelUpEffect&)> callback) { onApplyEffect_ = std::move(callback); }

  // The pick; refused during any reveal and after a pick of its kind on the current buttons.
  void ApplyEffect();
  void Highlight();
  void RemoveHighlight();
  void StartAnimation();
  void ClearSlots();
  void HideAllBacks();
  void ShowBack(int position);

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  const core::LevelUpEffect* buttonEffect() const { return buttonEffect_; }
  int passiveSpellId() const { return passiveSpellId_; }
  // The picture and name term shown now.
  const std::string& shownIcon() const;
  const std::string& shownName() const;

 private:
  void Show(const core::LevelUpEffect& entry);
  void Pulse(float scale);
  engine::Routine Reveal();

  const core::LevelUpEffect* buttonEffect_ = nullptr;
  int passiveSpellId_ = 0;
  std::string passiveName_;
  std::function<void(const core::LevelUpEffect&)> onApplyEffect_;
  Entries allEffects_;
  float animationTime_ = 0.5f;
  bool isLastSlot_ = false;
  bool isBlessing_ = false;
  engine::Coroutine reveal_;
  engine::Ref<engine::Image> effectImage_;
  engine::Ref<engine::LocalizedText> name_;
  engine::Ref<engine::LocalizedText> stats_;
  engine::Ref<engine::GameObject> slotsPanel_;
  engine::Ref<engine::GameObject> highlightPanel_;
  engine::Ref<engine::GameObject> highlightIcon_;
  // One back per position, its children.
  engine::Ref<engine::GameObject> backGrounds_;
};

}  // namespace perks
