#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/window/FrameRecord.h"

namespace engine {

// A frame record as JSON, written beside its screenshot ("shot.png" -> "shot.png.json"):
//   {"scene": name, "screen": {"width", "height"},
//    "widgets": [{"path", "kind", "rect": {"x", "y", "width", "height"}, "text", "color": {"r", "g", "b", "a"},
//                 "button", "scrolled", "unmasked" (when a mask cut rect), and for texts "textWidth",
//                 "textRect"}],
//    "shapes": [{"path", "shape", "position": [x, y, z], "rect", "color", "target" (a texture, when drawn into one)}],
//    "labels": [{"path", "text", "rect"}]}
// Rectangles are PNG pixels with the origin at the top left; colours 0..1.
class FrameRecordFile {
 public:
  struct Frame {
    std::string scene;  // the active scene when the frame was drawn
    int width = 0;
    int height = 0;
  };

  static std::filesystem::path Beside(const std::filesystem::path& screenshot);
  // False (logged) when the file can't be written.
  static bool Write(const std::filesystem::path& file, const FrameRecord& record, const Frame& frame);
  // The widgets of a written record, for checks over what was drawn; empty (logged) when the file
  // does not read as one.
  static std::vector<FrameRecord::Widget> ReadWidgets(const std::filesystem::path& file);
};

}  // namespace engine
