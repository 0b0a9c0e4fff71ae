#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in a row (axis 0) or a column (axis 1, top to bottom) with spacing between them.
// With control of child size a child takes its preferred size, or shares the room when forced to
// expand.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float s) {
    spacing_ = s;
    SettingsChanged();
  }
  bool childControlWidth() const { return controlSize_[0]; }
  void set_childControlWidth(bool v) {
    controlSize_[0] = v;
    SettingsChanged();
  }
  bool childControlHeight() const { return controlSize_[1]; }
  void set_childControlHeight(bool v) {
    controlSize_[1] = v;
    SettingsChanged();
  }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void set_childForceExpandWidth(bool v) {
    forceExpand_[0] = v;
    SettingsChanged();
  }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void set_childForceExpandHeight(bool v) {
    forceExpand_[1] = v;
    SettingsChanged();
  }

  void SetLayout() override;
  float PreferredSize(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

 private:
  float ChildSize(RectTransform& child, int axis, float room, float share) const;

  int axis_;
  float spacing_ = 0;
  bool controlSize_[2] = {false, false};
  bool forceExpand_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace engine
