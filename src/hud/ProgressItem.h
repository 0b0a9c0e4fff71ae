#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// One line of the run's objectives corner: its text and a check mark once it is done.
class ProgressItem final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetDescription(const std::string& text);
  void SetFinished(bool finished);
  bool IsFinished() const { return isFinished_; }
  // The objective's reward ID; quest lines leave it 0.
  void SetID(int ID) { ID_ = ID; }
  int GetID() const { return ID_; }
  const std::string& description() const;

 private:
  engine::Ref<engine::GameObject> undoneImage_;
  engine::Ref<engine::GameObject> doneImage_;
  engine::Ref<engine::Text> description_;
  bool isFinished_ = false;
  int ID_ = 0;
};

}  // namespace hud
