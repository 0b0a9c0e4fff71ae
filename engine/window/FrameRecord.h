#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

class Transform;

// What one frame drew, written beside a screenshot so that window tests can assert on it.
// Only filled on frames that record; the painters skip it otherwise so drawing stays allocation-free.
struct FrameRecord {
  // Screen pixels, origin top-left, as the PNG shows them.
  struct Box {
    float x = 0, y = 0, width = 0, height = 0;
  };
  struct Widget {
    std::string path;  // object names from the root, "Canvas/Panel/PlayButton"
    std::string kind;  // "image", "text"
    Box rect;          // the part drawn: a mask over the widget cuts it to the mask's window
    std::string text;  // the drawn text, or an image's sprite name
    Color color;
    // A widget under a mask: its own box, which the mask cut rect from (a row half scrolled out).
    std::optional<Box> unmasked{};
    // Filled after painting (AddRecordDetails), in screen pixels like rect: a text's widest line
    // as the font measures it at the text's scale, where its lines sit in its own box (they may
    // run out of rect, which clips them), whether the widget's object is a button or another
    // selectable, and whether it lies in a scroll view's content.
    float textWidth = 0;
    Box textRect{};
    bool button = false;
    bool scrolled = false;
    // The control a widget belongs to though it hangs elsewhere in the tree (an open dropdown's
    // list, which hangs from the canvas): that control's path; empty for every other widget.
    std::string owner;
  };
  struct Shape {
    std::string path;
    std::string shape;  // "box", "sphere", "capsule", "cylinder", "quad", "line" (one per segment)
    Vector3 position;   // world
    Box rect;           // its projected bounds on screen
    Color color;
    // The texture it was drawn into and shown from (in an image whose rect holds it); empty for
    // the screen's own view.
    std::string target;
  };
  struct Label {
    std::string path;  // the object the label or bar hangs over
    std::string text;  // a label's text, or "bar" with the fill
    Box rect;
  };

  bool recording = false;
  std::vector<Widget> widgets;
  std::vector<Shape> shapes;
  std::vector<Label> labels;

  void Clear() {
    widgets.clear();
    shapes.clear();
    labels.clear();
  }
};

// "Root/Child/Grandchild" for the object of t.
std::string ObjectPath(const Transform& t);

}  // namespace engine
