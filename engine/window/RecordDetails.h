#pragma once

namespace engine {

struct FrameRecord;

// Adds to the UI widgets of a recorded frame what layout checks need and the painter does not
// say: a text's measured extent, whether a widget is a button, and the dropdown an open list
// belongs to. Walks the canvases in the
// painter's order and matches the recorded widgets by path, so it runs after the UI is painted
// on the frame that records, and only then.
void AddRecordDetails(FrameRecord& record);

}  // namespace engine
