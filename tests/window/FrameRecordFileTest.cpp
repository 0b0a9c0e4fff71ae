/*
 * Writes a FrameRecord to JSON, checks the file's contents with a separate parser, then reads the
 * widgets back through FrameRecordFile. Checking both ways matters, because a field misnamed alike
 * in Write and ReadWidgets would survive a round trip. The record mixes set and unset optional
 * parts, and the failure cases use paths that don't exist.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/window/FrameRecord.h"
#include "engine/window/FrameRecordFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using engine::FrameRecord;
using engine::FrameRecordFile;

TEST(FrameRecordFileTest, WritesTheRecordBesideTheScreenshotAndReportsAFileItCannotWrite) {
  testing_support::TestWorld world;  // the log of a failed write needs a client
  engine::ContextScope scope(world.client(0));
  testing_support::TempFolder folder;
  const auto png = folder.path() / "shot.png";
  EXPECT_EQ(FrameRecordFile::Beside(png), folder.path() / "shot.png.json");

  FrameRecord record;
  // Text from other players may be any bytes: a byte that is no UTF-8 is replaced.
  record.widgets.push_back({"Canvas/Name", "text", {10, 20, 30, 40}, "Bob\xFF", engine::Color(1, 0, 0, 1)});
  record.widgets.back().textWidth = 28;
  record.widgets.back().textRect = {11, 21, 28, 14};
  // The full box spans x from -20 to 40, and the widget's rect above spans 10 to 40, so the record
  // describes a widget with its left 30 pixels cut off.
  record.widgets.back().unmasked = engine::FrameRecord::Box{-20, 20, 60, 40};
  record.widgets.push_back({"Canvas/Ok", "image", {1, 2, 3, 4}, "ButtonGreen", engine::Color(0, 1, 0, 1)});
  record.widgets.back().button = true;
  record.widgets.back().owner = "Canvas/Options/Quality";
  // The last field, the target, is left empty here and set to Board in the next shape, to cover
  // both forms in the JSON.
  record.shapes.push_back({"Hero", "capsule", {1, 2, 3}, {5, 6, 7, 8}, engine::Color(0, 1, 0, 1), {}});
  record.shapes.push_back({"Board/cell", "box", {0, -1000, 0}, {1, 1, 2, 2}, engine::Color(1, 1, 1, 1), "Board"});
  record.labels.push_back({"Hero", "bar", {9, 10, 11, 12}});
  const auto file = FrameRecordFile::Beside(png);
  ASSERT_TRUE(FrameRecordFile::Write(file, record, {"MainMenu", 720, 1280}));

  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in);
  EXPECT_EQ(j["scene"], "MainMenu");
  EXPECT_EQ(j["screen"], (nlohmann::json{{"width", 720}, {"height", 1280}}));
  ASSERT_EQ(j["widgets"].size(), 2u);
  const nlohmann::json& widget = j["widgets"][0];
  EXPECT_EQ(widget["path"], "Canvas/Name");
  EXPECT_EQ(widget["kind"], "text");
  // The lone byte FF becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD. By
  // default nlohmann::json throws when it dumps invalid UTF-8, so one bad player name could
  // otherwise cost the whole record.
  EXPECT_EQ(widget["text"], "Bob\xEF\xBF\xBD");
  EXPECT_EQ(widget["rect"], (nlohmann::json{{"x", 10}, {"y", 20}, {"width", 30}, {"height", 40}}));
  EXPECT_EQ(widget["color"], (nlohmann::json{{"r", 1}, {"g", 0}, {"b", 0}, {"a", 1}}));
  ASSERT_EQ(j["shapes"].size(), 2u);
  EXPECT_EQ(j["shapes"][0]["shape"], "capsule");
  EXPECT_FALSE(j["shapes"][0].contains("target")) << "a shape of the screen's own view names no texture";
  EXPECT_EQ(j["shapes"][1]["target"], "Board");
  EXPECT_EQ(j["shapes"][0]["position"], (nlohmann::json{1, 2, 3}));
  EXPECT_EQ(j["shapes"][0]["rect"]["height"], 8);
  ASSERT_EQ(j["labels"].size(), 1u);
  EXPECT_EQ(j["labels"][0]["text"], "bar");

  // The folder is absent, and Write must answer false, neither creating it nor throwing.
  EXPECT_FALSE(FrameRecordFile::Write(folder.path() / "missing" / "shot.png.json", record, {"MainMenu", 720, 1280}));

  // Read back, the widgets are what was written, with their measured texts, buttons and owners.
  const std::vector<FrameRecord::Widget> widgets = FrameRecordFile::ReadWidgets(file);
  ASSERT_EQ(widgets.size(), 2u);
  EXPECT_EQ(widgets[0].path, "Canvas/Name");
  EXPECT_EQ(widgets[0].textWidth, 28);
  EXPECT_EQ(widgets[0].textRect.height, 14);
  ASSERT_TRUE(widgets[0].unmasked.has_value());
  EXPECT_EQ(widgets[0].unmasked->width, 60);
  // An absent unmasked box must come back as absent, not as a box of zeros.
  EXPECT_FALSE(widgets[1].unmasked.has_value());
  EXPECT_FALSE(widgets[0].button);
  EXPECT_EQ(widgets[1].kind, "image");
  EXPECT_TRUE(widgets[1].button);
  EXPECT_EQ(widgets[0].owner, "");
  EXPECT_EQ(widgets[1].owner, "Canvas/Options/Quality");
  EXPECT_EQ(widgets[1].rect.width, 3);
  // A file that isn't there reads as an empty list, so callers can't tell it from a record without
  // widgets.
  EXPECT_TRUE(FrameRecordFile::ReadWidgets(folder.path() / "missing.json").empty());
}
