#pragma once

// A panel of widgets and texts over the current scene, for looking at the window's drawing.
class TestPanel {
 public:
  static void Build();
};
