#pragma once

// A panel of widgets and texts kept over the scenes, for looking at the window's drawing.
class TestPanel {
 public:
  static void Build();
};
