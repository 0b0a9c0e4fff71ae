#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Inner margins of a layout group.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Places its active children; children with layout ignored are skipped.
class LayoutGroup : public Component {
 public:
  const RectOffset& padding() const { return padding_; }
  void set_padding(RectOffset p) {
    padding_ = p;
    SettingsChanged();
  }
  TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(TextAnchor a) {
    childAlignment_ = a;
    SettingsChanged();
  }

  virtual void SetLayout() = 0;
  // The size its children need along axis, padding included.
  virtual float PreferredSize(int axis) = 0;

  RectTransform& rectTransform() const;

 protected:
  // Every setter calls it: the canvas is laid out again.
  void SettingsChanged();
  std::vector<RectTransform*> LaidOutChildren() const;
  // 0, 0.5 or 1: where along axis the alignment puts spare room's share before the children.
  float AlignmentFactor(int axis) const;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
