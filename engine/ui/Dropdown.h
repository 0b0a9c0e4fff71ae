#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Text;
class Toggle;

// A choice among text options. The caption shows the chosen option. A click or a submit opens the
// list: one toggle per option over a full-screen blocker, on top of the dropdown's canvas; picking
// an option sets the value and closes the list, as does a click on the blocker.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // sprite name, may be empty
  };

  const std::vector<OptionData>& options() const { return options_; }
  void set_options(std::vector<OptionData> options);
  // Removes every option; the value becomes 0 without notifying.
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  // Writes the option's new text; the caption follows with RefreshShownValue.
  void SetOptionText(int index, std::string text);

  int value() const { return value_; }
  // Clamped to the options; notifies onValueChanged on a change.
  void set_value(int v);
  void SetValueWithoutNotify(int v);
  Text* captionText() const { return captionText_.get(); }
  void set_captionText(Text* text);
  // Shows the chosen option's text in the caption (empty with no options).
  void RefreshShownValue();
  UiEvent<int>& onValueChanged() { return onValueChanged_; }

  // Opens or closes the option list; Show while open and Hide while closed do nothing.
  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  // The open list, which hangs from the canvas rather than from the dropdown; null while closed.
  GameObject* openList() const { return list_.get(); }
  // The open list's entries, in option order; empty while closed.
  std::vector<Toggle*> items() const;

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int v, bool notify);
  void BuildItem(Transform& content, int index, float width, float height);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  std::vector<Ref<Toggle>> items_;
  UiEvent<int> onValueChanged_;
};

}  // namespace engine
