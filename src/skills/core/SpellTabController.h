#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct SkillStateChengedEventArgs;
struct SpellBookOpenedEventArgs;
}
namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class WidgetTable;
}

namespace skills {

class SpellBookRow;

// The spell book tab of the hero's stats window: one row per spell of the own hero's book, kept in
// step through the bus, shown at once on opening and hidden when its closing animation is over.
// Local only.
class SpellTabController final : public engine::Component {
 public:
  enum class SpellBookState : std::uint8_t { open = 0, close = 1, inProcess = 2 };
  static constexpr float kCloseSeconds = 0.69f;
  static constexpr const char* kRowLayout = "SpellBookRow";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  SpellBookState GetSpellBookState() const { return spellBookState_; }
  engine::GameObject* contentRoot() const { return contentRoot_.get(); }
  engine::Animator* animator() const { return animator_.get(); }

  void ShowHeroWindow();
  void HideHeroWindow();

 private:
  void OnOpened(core::SpellBookOpenedEventArgs* const&) { ShowHeroWindow(); }
  void OnSkillStateChenged(core::SkillStateChengedEventArgs* const& args);
  engine::Routine HideLater();
  // The shown row of that spell, or none.
  SpellBookRow* FindRow(std::int32_t spellId) const;

  engine::Ref<engine::GameObject> contentRoot_;
  engine::Ref<engine::CanvasGroup> canvasGr_;
  engine::Ref<engine::Animator> animator_;
  SpellBookState spellBookState_ = SpellBookState::close;
  engine::Coroutine hiding_;
  core::Subscriptions subs_;
};

}  // namespace skills
