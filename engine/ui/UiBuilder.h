#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

// The one way to make a widget: a fluent builder over a RectTransform object. Layout files are
// built through it, and so are rows made at run time (list entries, reward lines, icons):
//   UiBuilder("Name", parent).Anchor(UiBuilder::kStretch).Image("Frame", color).Child("Label")...
class UiBuilder {
 public:
  struct Anchors {
    Vector2 min;
    Vector2 max;
    Vector2 pivot;
  };
  static constexpr Anchors kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
  static constexpr Anchors kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};
  // The named presets of layout files: "center", "stretch", "top", "bottom", "left", "right", the
  // corners ("topLeft", ...) and the stretched edges ("topStretch", "bottomStretch", "leftStretch",
  // "rightStretch"); none for an unknown name.
  static std::optional<Anchors> Preset(std::string_view name);

  // A new object named name with a RectTransform under parent (the scene root when null).
  UiBuilder(std::string name, Transform* parent);
  // Builds on an object that already has a RectTransform.
  explicit UiBuilder(GameObject& existing);

  UiBuilder& Anchor(const Anchors& anchors);
  UiBuilder& Pivot(Vector2 pivot);
  UiBuilder& Size(Vector2 size);
  UiBuilder& At(Vector2 anchoredPosition);
  UiBuilder& Image(std::string sprite, Color color);
  // A horizontally filled image (bars); fill on 0..1.
  UiBuilder& Fill(float amount);
  UiBuilder& Text(int fontSize, Color color, TextAnchor alignment);
  // The text keeps a ring of the colour round its glyphs (Text::outline).
  UiBuilder& Outline(Color color);
  // The text shows the term's translation, again whenever the language changes.
  UiBuilder& Term(std::string term);
  // A text set as is, never parsed as rich text (names and messages from other players).
  UiBuilder& Literal(std::string text);
  // A button whose target graphic is the image on the same object, if any.
  UiBuilder& Button();
  // A dropdown whose target graphic is the image on the same object, if any.
  UiBuilder& Dropdown();
  // A text entry on this object's image; its typed text shows in the child "Text" and, while it is
  // empty, the child "Placeholder" shows. Made after those children.
  UiBuilder& InputField();
  // A slider over this object's rectangle; the child "Fill", when there is one, shows the value.
  // Made after that child.
  UiBuilder& Slider(float min, float max, bool wholeNumbers);
  UiBuilder& Group(float alpha = 1);
  UiBuilder& Row(float spacing, TextAnchor childAlignment, RectOffset padding = {});
  UiBuilder& Column(float spacing, TextAnchor childAlignment, RectOffset padding = {});
  UiBuilder& Grid(Vector2 cellSize, Vector2 spacing, TextAnchor childAlignment, RectOffset padding = {});
  UiBuilder& Active(bool active);

  // Removes the rows made under parent: hidden at once (so they take no place in a layout group),
  // destroyed at the end of the frame.
  static void Clear(Transform& parent);

  // A builder for a new child of this object.
  UiBuilder Child(std::string name) const;
  GameObject& object() const { return *object_; }
  RectTransform& rect() const { return *rect_; }

 private:
  GameObject* object_;
  RectTransform* rect_;
};

}  // namespace engine
