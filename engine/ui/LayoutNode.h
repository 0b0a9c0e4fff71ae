#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// One object of a layout file in data/ui: its rectangle, its widgets and its children.
struct LayoutNode {
  struct ImageSpec {
    std::string sprite;
    Color color = Color::white;
    std::optional<float> fill;  // a horizontally filled bar
    static constexpr auto Fields();
  };
  struct TextSpec {
    std::string term;  // empty: the panel sets the text at run time
    int size = 24;
    Color color = Color::white;
    TextAnchor align = TextAnchor::MiddleCenter;
    bool bold = false;
    bool literal = false;  // drawn as is, never as rich text (texts from other players)
    bool wrap = false;     // lines break between words to keep within the box
    static constexpr auto Fields();
  };
  struct GroupSpec {
    std::string type;  // "row", "column" or "grid"
    float spacing = 0;
    Vector2 cell{100, 100};
    TextAnchor align = TextAnchor::UpperLeft;
    RectOffset padding;
    static constexpr auto Fields();
    void AfterRead(const DataReader& reader) const;
  };
  // A slider over its rectangle; a child "Fill" shows the value.
  struct SliderSpec {
    float min = 0;
    float max = 1;
    bool whole = false;
    static constexpr auto Fields();
  };
  struct CanvasSpec {
    int order = 0;
    Vector2 reference{1280, 720};  // the size the layout is authored for
    static constexpr auto Fields();
  };

  std::string name;
  std::string component;  // the class by name added on this object (a panel)
  std::optional<std::string> anchor;  // a preset: "center", "stretch", "top", "bottomLeft", ...
  std::optional<Vector2> anchorMin;
  std::optional<Vector2> anchorMax;
  std::optional<Vector2> pivot;
  std::optional<Vector2> size;
  Vector2 position{0, 0};
  std::optional<ImageSpec> image;
  std::optional<TextSpec> text;
  bool button = false;
  bool dropdown = false;  // its option list opens over the canvas; the panel fills the options
  // A text entry showing its typed text in the child "Text" and, while empty, the child "Placeholder".
  bool input = false;
  std::optional<SliderSpec> slider;
  std::optional<float> group;  // a canvas group with this alpha
  std::optional<GroupSpec> layout;
  std::optional<CanvasSpec> canvas;
  bool active = true;
  std::vector<LayoutNode> children;

  static constexpr auto Fields();
  void AfterRead(const DataReader& reader) const;
};

Color ReadColor(const DataReader& reader);
TextAnchor ReadTextAnchor(const DataReader& reader);
RectOffset ReadRectOffset(const DataReader& reader);

constexpr auto LayoutNode::ImageSpec::Fields() {
  return FieldTable{Opt("sprite", &ImageSpec::sprite), Opt("color", &ImageSpec::color, &ReadColor),
                    Opt("fill", &ImageSpec::fill)};
}
constexpr auto LayoutNode::TextSpec::Fields() {
  return FieldTable{Opt("term", &TextSpec::term),        Opt("size", &TextSpec::size),
                    Opt("color", &TextSpec::color, &ReadColor), Opt("align", &TextSpec::align, &ReadTextAnchor),
                    Opt("bold", &TextSpec::bold),        Opt("literal", &TextSpec::literal),
                    Opt("wrap", &TextSpec::wrap)};
}
constexpr auto LayoutNode::GroupSpec::Fields() {
  return FieldTable{Req("type", &GroupSpec::type), Opt("spacing", &GroupSpec::spacing), Opt("cell", &GroupSpec::cell),
                    Opt("align", &GroupSpec::align, &ReadTextAnchor),
                    Opt("padding", &GroupSpec::padding, &ReadRectOffset)};
}
constexpr auto LayoutNode::SliderSpec::Fields() {
  return FieldTable{Opt("min", &SliderSpec::min), Opt("max", &SliderSpec::max), Opt("whole", &SliderSpec::whole)};
}
constexpr auto LayoutNode::CanvasSpec::Fields() {
  return FieldTable{Opt("order", &CanvasSpec::order), Opt("reference", &CanvasSpec::reference)};
}
constexpr auto LayoutNode::Fields() {
  return FieldTable{Opt("name", &LayoutNode::name),
                    Opt("component", &LayoutNode::component),
                    Opt("anchor", &LayoutNode::anchor),
                    Opt("anchorMin", &LayoutNode::anchorMin),
                    Opt("anchorMax", &LayoutNode::anchorMax),
                    Opt("pivot", &LayoutNode::pivot),
                    Opt("size", &LayoutNode::size),
                    Opt("position", &LayoutNode::position),
                    Opt("image", &LayoutNode::image),
                    Opt("text", &LayoutNode::text),
                    Opt("button", &LayoutNode::button),
                    Opt("dropdown", &LayoutNode::dropdown),
                    Opt("input", &LayoutNode::input),
                    Opt("slider", &LayoutNode::slider),
                    Opt("group", &LayoutNode::group),
                    Opt("layout", &LayoutNode::layout),
                    Opt("canvas", &LayoutNode::canvas),
                    Opt("active", &LayoutNode::active),
                    Opt("children", &LayoutNode::children)};
}

}  // namespace engine
