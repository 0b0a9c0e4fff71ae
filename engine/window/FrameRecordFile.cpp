/*
 * Saves a FrameRecord as JSON and reads its widgets back. Write converts widgets, shapes and
 * labels into one document and reports failure by its result and the log; ReadWidgets restores
 * only the widgets and returns an empty list on failure. The widget versions of ToJson and
 * WidgetFrom mirror each other, so a key renamed or made optional in one must change in the other.
 */
#include "engine/window/FrameRecordFile.h"

#include <fstream>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/window/FrameRecord.h"

namespace engine {
namespace {

Json ToJson(const FrameRecord::Box& box) {
  return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

Json ToJson(const Color& c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

// at() and get() throw a Json::exception on a missing key or a wrong type; ReadWidgets catches it.
FrameRecord::Box BoxFrom(const Json& j) {
  return {j.at("x").get<float>(), j.at("y").get<float>(), j.at("width").get<float>(), j.at("height").get<float>()};
}

Color ColorFrom(const Json& j) {
  return Color(j.at("r").get<float>(), j.at("g").get<float>(), j.at("b").get<float>(), j.at("a").get<float>());
}

Json ToJson(const FrameRecord::Widget& w) {
  Json j = {{"path", w.path}, {"kind", w.kind}, {"rect", ToJson(w.rect)}, {"text", w.text}, {"color", ToJson(w.color)},
            {"button", w.button}, {"scrolled", w.scrolled}};
  // Only texts carry these two measures; for other kinds WidgetFrom falls back to 0 and an empty
  // box.
  if (w.kind == "text") {
    j["textWidth"] = w.textWidth;
    j["textRect"] = ToJson(w.textRect);
  }
  // The key's absence is what tells a reader that no mask cut the widget.
  if (w.unmasked) j["unmasked"] = ToJson(*w.unmasked);
  if (!w.owner.empty()) j["owner"] = w.owner;
  return j;
}

// Keys read with at() are required and fail the whole read when missing; those read with value()
// or behind contains() fall back to the member's default.
FrameRecord::Widget WidgetFrom(const Json& j) {
  FrameRecord::Widget w;
  w.path = j.at("path").get<std::string>();
  w.kind = j.at("kind").get<std::string>();
  w.rect = BoxFrom(j.at("rect"));
  w.text = j.at("text").get<std::string>();
  w.color = ColorFrom(j.at("color"));
  w.button = j.value("button", false);
  w.scrolled = j.value("scrolled", false);
  w.textWidth = j.value("textWidth", 0.0f);
  if (j.contains("textRect")) w.textRect = BoxFrom(j.at("textRect"));
  if (j.contains("unmasked")) w.unmasked = BoxFrom(j.at("unmasked"));
  w.owner = j.value("owner", "");
  return w;
}

}  // namespace

// The suffix is appended, not swapped for the extension: "shot.png" becomes "shot.png.json".
std::filesystem::path FrameRecordFile::Beside(const std::filesystem::path& screenshot) {
  std::filesystem::path file = screenshot;
  file += ".json";
  return file;
}

bool FrameRecordFile::Write(const std::filesystem::path& file, const FrameRecord& record, const Frame& frame) {
  Json widgets = Json::array();
  for (const FrameRecord::Widget& w : record.widgets) widgets.push_back(ToJson(w));
  Json shapes = Json::array();
  for (const FrameRecord::Shape& s : record.shapes) {
    Json shape = {{"path", s.path},
                  {"shape", s.shape},
                  {"position", {s.position.x, s.position.y, s.position.z}},
                  {"rect", ToJson(s.rect)},
                  {"color", ToJson(s.color)}};
    // Left out for shapes seen in the screen's own view.
    if (!s.target.empty()) shape["target"] = s.target;
    shapes.push_back(std::move(shape));
  }
  Json labels = Json::array();
  for (const FrameRecord::Label& l : record.labels) labels.push_back({{"path", l.path}, {"text", l.text}, {"rect", ToJson(l.rect)}});
  const Json document = {{"scene", frame.scene},
                         {"screen", {{"width", frame.width}, {"height", frame.height}}},
                         {"widgets", std::move(widgets)},
                         {"shapes", std::move(shapes)},
                         {"labels", std::move(labels)}};
  // An earlier record of the same name is replaced; binary mode keeps line ends the same on every
  // platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Texts come from data and other players: bytes that are no UTF-8 are replaced, not thrown on.
  out << document.dump(1, ' ', false, Json::error_handler_t::replace) << '\n';
  // Closing flushes the buffer, so the check after it also catches a write that fails late, such
  // as on a full disk. A file that did not open ends up there too.
  out.close();
  if (!out) {
    Log::Error("window: could not write the frame record " + file.string());
    return false;
  }
  return true;
}

std::vector<FrameRecord::Widget> FrameRecordFile::ReadWidgets(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // With exceptions off, unreadable input gives a discarded value. Calling at() on that throws
  // inside the try, so a missing file, broken JSON and a wrong layout all reach the same handler.
  const Json document = Json::parse(in, nullptr, false);
  std::vector<FrameRecord::Widget> widgets;
  try {
    for (const Json& w : document.at("widgets")) widgets.push_back(WidgetFrom(w));
  } catch (const Json::exception& e) {
    Log::Error("window: the frame record " + file.string() + " does not read: " + e.what());
    // All or nothing: if the third widget is malformed, the two already read are dropped too.
    widgets.clear();
  }
  return widgets;
}

}  // namespace engine
