#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct CardsEndLoadEventArgs;
struct TalantDefinition;
}  // namespace core
namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// The menu's counter of free talent points, on the talents button: the stored count, shown from 1
// up, refreshed when the cards load after a login and when a level is learned.
class FreeTalantsViewer final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void Refresh();
  bool shown() const;

 private:
  void OnCardsLoad(core::CardsEndLoadEventArgs* const& args);
  void OnTalantBought(const core::TalantDefinition* const& talant);

  engine::Ref<engine::Text> counterText_;
  engine::Ref<engine::CanvasGroup> counterCanvasGr_;
  core::Subscriptions subs_;
};

}  // namespace heroes
