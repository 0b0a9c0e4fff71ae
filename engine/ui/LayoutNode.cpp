/*
 * Converts colours, alignments and paddings of a layout file and checks its group types and anchor
 * presets. Problems are reported through DataReader::Fail while the file is read, so the code that
 * builds objects from a LayoutNode can rely on these values.
 */
#include "engine/ui/LayoutNode.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/ui/UiBuilder.h"

namespace engine {

Color ReadColor(const DataReader& reader) {
  Color color;
  if (!TryParseHtmlString(reader.As<std::string>(), color)) reader.Fail("expected a colour such as \"#RRGGBBAA\"");
  return color;
}

TextAnchor ReadTextAnchor(const DataReader& reader) {
  static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kNames{{
      {"UpperLeft", TextAnchor::UpperLeft},
      {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},
      {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter},
      {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},
      {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight},
  }};
  const std::string name = reader.As<std::string>();
  for (const auto& [n, anchor] : kNames) {
    if (n == name) return anchor;
  }
  // No return follows, so this relies on Fail not coming back.
  reader.Fail("unknown alignment \"" + name + "\"");
}

RectOffset ReadRectOffset(const DataReader& reader) {
  if (reader.size() != 4) reader.Fail("expected [left, right, top, bottom]");
  // The array order must match the field order of RectOffset, which is filled by position.
  return {reader.At(0).As<int>(), reader.At(1).As<int>(), reader.At(2).As<int>(), reader.At(3).As<int>()};
}

void LayoutNode::GroupSpec::AfterRead(const DataReader& reader) const {
  // Layouts treats whatever is neither row nor column as a grid, so other names must stop here.
  if (type != "row" && type != "column" && type != "grid") reader.Fail("type", "expected \"row\", \"column\" or \"grid\"");
}

void LayoutNode::AfterRead(const DataReader& reader) const {
  // Layouts dereferences the preset without checking it again. A node without an anchor passes.
  if (anchor && !UiBuilder::Preset(*anchor)) reader.Fail("anchor", "unknown anchor preset \"" + *anchor + "\"");
}

}  // namespace engine
