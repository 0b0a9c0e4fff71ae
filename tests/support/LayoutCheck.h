#pragma once
#include <string>
#include <vector>

#include "engine/window/FrameRecord.h"

// What a player would see as broken in one drawn frame of the UI, each fault a line naming its
// widgets; empty when the layout holds:
// - two texts overlap by more than 2 px both ways, unless one widget holds the other or one is
//   the other's shadow (the same text a few pixels off);
// - a text is wider or taller than its box, which clips it (texts never shrink to fit: Text has
//   no best fit, so a box must hold its text at its size);
// - a widget leaves the screen by more than a pixel, unless it lies in a scroll view's content;
// - a button or a text overlaps a widget of another group: one that is neither its holder nor a
//   sibling of it or of its holders (those are the frames and backdrops it is meant to sit on).
// Widgets with a screen-wide widget drawn between them (a modal panel's shade, a fader) are on
// different layers and never collide: what lies under a shade takes no click and is meant to be
// covered, so a modal panel may cover any button. An open dropdown's list (widgets the record
// gives an owner, the dropdown) is such a layer too: its dropdown lays an unseen screen-wide
// blocker under it, which closes the list on a click anywhere else, so the list may lie over its
// own row and the rows below. Backdrops (screen-wide widgets) and the images
// beside them in their layer (their scenery) are checked for nothing. A widget scaled to nothing
// (a popup before it pops) shows nothing; texts of world canvases follow things in the world.
std::vector<std::string> LayoutFaults(const std::vector<engine::FrameRecord::Widget>& widgets, int width, int height);
