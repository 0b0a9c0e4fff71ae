#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

using Widget = engine::FrameRecord::Widget;
using RecordBox = engine::FrameRecord::Box;

// Antialiased glyph edges and rounding touch by a pixel or two without anyone seeing it.
constexpr float kSlack = 2;
constexpr float kScreenSlack = 1;

RecordBox Intersection(const RecordBox& a, const RecordBox& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlap(const RecordBox& a, const RecordBox& b) {
  const RecordBox i = Intersection(a, b);
  return i.width > kSlack && i.height > kSlack;
}

bool Holds(const std::string& outer, const std::string& inner) {
  return inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/';
}

std::string Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Whether b lies in a's own group: b is a sibling of a or of one of a's holders (a backdrop or
// frame a is meant to sit on).
bool InGroupOf(const std::string& a, const std::string& b) {
  const std::string parent = Parent(b);
  return parent.empty() || parent == Parent(a) || Holds(parent, a);
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \n\t") == std::string::npos; }

bool IsText(const Widget& w) { return w.kind == "text" && !Blank(w.text); }

// The drawn part of a text: its lines, clipped by its box; the box of any other widget.
RecordBox Ink(const Widget& w) { return IsText(w) ? Intersection(w.textRect, w.rect) : w.rect; }

// Markers on a map stand where their objects stand: two heroes side by side put their names over
// each other, as in the world.
bool OnOneMap(const std::string& a, const std::string& b) {
  constexpr std::string_view kMarkers = "/ObjectsRoot/";
  const std::size_t at = a.find(kMarkers);
  return at != std::string::npos && b.compare(0, at + kMarkers.size(), a, 0, at + kMarkers.size()) == 0;
}

bool InTooltip(const Widget& w) { return w.path.starts_with("Tooltip Canvas/"); }

bool Shadow(const Widget& a, const Widget& b) {
  return a.text == b.text && std::abs(a.rect.x - b.rect.x) <= 4 && std::abs(a.rect.y - b.rect.y) <= 4;
}

std::string Quote(const Widget& w) {
  std::string text = w.text.substr(0, 40);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return w.path + " \"" + text + "\"";
}

std::string Where(const RecordBox& b) {
  std::ostringstream s;
  s << "[" << b.x << "," << b.y << " " << b.width << "x" << b.height << "]";
  return s.str();
}

}  // namespace

std::vector<std::string> LayoutFaults(const std::vector<Widget>& widgets, int width, int height) {
  std::vector<const Widget*> shown;
  for (const Widget& w : widgets) {
    if (!w.path.starts_with("WorldCanvasDrawer/") && w.rect.width > 0 && w.rect.height > 0) shown.push_back(&w);
  }
  // backdrop[i]: whether widget i is screen-wide. layer[i]: how many screen-wide widgets, open
  // lists and tooltips begin up to and including widget i; an open list stands over its dropdown's
  // unseen screen-wide blocker.
  std::vector<bool> backdrop;
  std::vector<int> layer;
  int shades = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const RecordBox& r = shown[i]->rect;
    backdrop.push_back(r.x <= kScreenSlack && r.y <= kScreenSlack && r.x + r.width >= width - kScreenSlack &&
                       r.y + r.height >= height - kScreenSlack);
    const std::string& owner = shown[i]->owner;
    const bool opensList = !owner.empty() && (i == 0 || shown[i - 1]->owner != owner);
    // The shared tooltip floats over whatever it describes, on its own top canvas.
    const bool opensTooltip = InTooltip(*shown[i]) && (i == 0 || !InTooltip(*shown[i - 1]));
    layer.push_back(shades += backdrop[i] || opensList || opensTooltip ? 1 : 0);
  }
  // Images beside a backdrop, in its layer, are its scenery (clouds drifting over a menu's background).
  std::vector<std::pair<int, std::string>> backdrops;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (backdrop[i]) backdrops.emplace_back(layer[i], Parent(shown[i]->path));
  }
  const auto scenery = [&](std::size_t i) {
    const Widget& w = *shown[i];
    return !IsText(w) && !w.button &&
           std::ranges::find(backdrops, std::pair(layer[i], Parent(w.path))) != backdrops.end();
  };
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Widget& a = *shown[i];
    // A text's drawn lines, not its box, must stay on the screen.
    const RecordBox r = Ink(a);
    if (scenery(i)) continue;
    if (!a.scrolled &&
        (r.x < -kScreenSlack || r.y < -kScreenSlack || r.x + r.width > width + kScreenSlack ||
         r.y + r.height > height + kScreenSlack)) {
      faults.push_back(Quote(a) + " " + Where(r) + " leaves the screen");
    }
    // A text is measured against its own box: a scroll view's mask cuts both where a row runs out of it.
    const RecordBox& own = a.unmasked.value_or(r);
    if (IsText(a) && (a.textWidth > own.width + kScreenSlack || a.textRect.height > own.height + kSlack)) {
      faults.push_back(Quote(a) + " is " + Where(a.textRect) + ", more than its box " + Where(own));
    }
    if (backdrop[i]) continue;
    for (std::size_t j = i + 1; j < shown.size() && layer[j] == layer[i]; ++j) {
      const Widget& b = *shown[j];
      if (scenery(j) || Holds(a.path, b.path) || Holds(b.path, a.path) || OnOneMap(a.path, b.path) ||
          !Overlap(Ink(a), Ink(b))) {
        continue;
      }
      if (IsText(a) && IsText(b)) {
        if (!Shadow(a, b)) faults.push_back(Quote(a) + " and " + Quote(b) + " overlap");
        continue;
      }
      if (InGroupOf(a.path, b.path) || InGroupOf(b.path, a.path)) continue;
      if (a.button || b.button || IsText(a) || IsText(b)) faults.push_back(Quote(a) + " and " + Quote(b) + " overlap");
    }
  }
  return faults;
}
