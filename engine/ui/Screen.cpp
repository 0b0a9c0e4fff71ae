#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  bool hasSafeArea = false;
  Rect safeArea;
};

}  // namespace

int Screen::width() { return ClientStatic<ScreenState>().width; }
int Screen::height() { return ClientStatic<ScreenState>().height; }
Vector2 Screen::size() { return {static_cast<float>(width()), static_cast<float>(height())}; }

Rect Screen::safeArea() {
  const ScreenState& s = ClientStatic<ScreenState>();
  return s.hasSafeArea ? s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

Screen::Orientation Screen::orientation() {
  return height() > width() ? Orientation::Portrait : Orientation::Landscape;
}

void Screen::SetSize(int width, int height) {
  ScreenState& s = ClientStatic<ScreenState>();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
}

void Screen::SetSafeArea(const Rect& area) {
  ScreenState& s = ClientStatic<ScreenState>();
  s.safeArea = area;
  s.hasSafeArea = true;
}

}  // namespace engine
