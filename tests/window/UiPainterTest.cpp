/*
 * Builds small canvases, paints them with UiPainter into ImGui's background draw list and checks
 * the result in two ways: by the vertices and commands left in that list, and by the widgets noted
 * in a FrameRecord. The fixture supplies the engine context, an ImGui context without a window, a
 * font and a set of sprite styles. A test places its objects, calls Paint, and only then reads the
 * list or the record, since the next frame starts the list afresh. Objects are placed with y
 * upwards while drawn and recorded boxes have y downwards, so expected tops are the screen height
 * minus the upper edge.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Singleton.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/ui/Text.h"
#include "engine/window/FontTextMeasure.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/RecordDetails.h"
#include "engine/window/UiPainter.h"
#include "engine/window/WindowFont.h"
#include "tests/support/Allocations.h"

using namespace engine;

namespace {

// Serves both as ImGui's display height and as the height handed to the painter for turning y
// over, so the expected tops in the tests depend on it.
constexpr float kScreenHeight = 720;
constexpr const char* kIconFile = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
// Must stay the code point that the star glyph has in Styles(), or the atlas would lack the glyph
// the styles ask for.
constexpr ImWchar kStar = 0xf005;

// Styles as ui/Sprites.json writes them.
SpriteStyles Styles() {
  // LightBadge leaves out fill, edge and glyph colour, so it exercises the defaults. The star in
  // "*Bar" is a wildcard: it lets the sprite HpBar take the bar shape.
  const Json json = Json::parse(R"({
    "glyphs": {"star": "f005"},
    "styles": [
      {"sprite": "StarBadge", "shape": "round", "fill": "#203040", "edge": "#000000", "glyph": "star", "glyphColor": "#FFFF00"},
      {"sprite": "LightBadge", "shape": "round", "glyph": "star"},
      {"sprite": "*Bar", "shape": "bar"}
    ]})");
  return DataReader(json, "ui/Sprites.json").As<SpriteStyles>();
}

// Vertices hold colours as packed bytes and are searched by exact equality, so the test's colours
// go through Color::ToByte instead of being compared as floats.
ImU32 Packed(Color c) {
  return IM_COL32(Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a));
}

// A client with a canvas, painted into ImGui draw lists without a window, texts measured with
// ImGui's default font as the window measures them; the icon font's star is merged into it.
class UiPainterTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, whatever this list suggests, so the
  // context scope is already open when the canvas is created.
  UiPainterTest() : canvas_(GameObject::Create<RectTransform>("Canvas")) {
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps ImGui from reading or writing a settings file, which could carry state
    // between runs.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280, kScreenHeight);
    font_ = io.Fonts->AddFontDefault();
    // Without the icon font the fixture still works with the default font alone; only the test
    // that looks up the star then stops, with a message.
    if (std::filesystem::exists(kIconFile)) {
      // ImGui keeps the pointer to the range until the atlas is built, so the array is static and
      // not a temporary. The pair is first and last code point, and the zero ends the list.
      static const ImWchar kStarRange[] = {kStar, kStar, 0};
      ImFontConfig config;
      // Merging adds the star to the font added just before, so this has to follow AddFontDefault;
      // font_ then holds both letters and star.
      config.MergeMode = true;
      io.Fonts->AddFontFromFileTTF(kIconFile, 13, &config, kStarRange);
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Asked for its side effect: it builds the atlas, which ImGui needs before NewFrame and before
    // glyphs can be measured. The pixels themselves are not used.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    FontTextMeasure& measure = Singleton<FontTextMeasure>::Get();
    measure.set_font(font_);
    Installed<TextMeasure>::Install(measure);
    canvas_.AddComponent<Canvas>();
  }
  ~UiPainterTest() override {
    // The measure is a singleton that outlives the fixture, while the font belongs to the ImGui
    // context destroyed next, so the pointer is dropped first.
    Singleton<FontTextMeasure>::Get().set_font(nullptr);
    ImGui::DestroyContext(imgui_);
  }

  // Centred at the screen point (origin bottom-left).
  GameObject& Rect(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create<RectTransform>(name, parent ? parent : &canvas_.transform());
    dynamic_cast<RectTransform&>(go.transform()).set_sizeDelta(size);
    // This is a world position, so a child is placed by screen point too: a panel and its title
    // both given (200, 620) lie exactly over each other.
    go.transform().set_position(Vector3(centre, 0));
    return go;
  }
  Image& AddImage(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
    Image& image = Rect(name, centre, size, parent).AddComponent<Image>();
    // The sprite is named after the object, so a recorded text such as "Panel_sprite" shows which
    // image it came from. Tests that need a style set another sprite afterwards.
    image.set_sprite(name + "_sprite");
    return image;
  }

  // Runs one whole ImGui frame without rendering it. The background list keeps its contents after
  // EndFrame until the next NewFrame, which is why the helpers below can read it once this
  // returns.
  void Paint(bool recording) {
    record_.recording = recording;
    ImGui::NewFrame();
    painter_.Paint(*ImGui::GetBackgroundDrawList(), kScreenHeight, record_);
    ImGui::EndFrame();
  }

  // Measures the string literally on unwrapped lines, so rich text tags would count as letters;
  // pass the text as it is seen.
  float FontWidth(const std::string& text, float size) const {
    return font_->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
  }

  // The order of these members matters: the scope needs the context, canvas_ is created inside the
  // scope, and painter_ is built from styles_.
  Context context_;
  ContextScope scope_{context_};
  ImGuiContext* imgui_ = ImGui::CreateContext();
  ImFont* font_ = nullptr;
  GameObject& canvas_;
  // The vertices painted into the list with this colour.
  static std::vector<ImDrawVert> Vertices(ImU32 color) {
    // Only exact matches count. ImGui's antialiased fringe has the same colour with zero alpha, so
    // it is left out and the distances measured are those of the solid shape.
    const ImDrawList& list = *ImGui::GetBackgroundDrawList();
    std::vector<ImDrawVert> found;
    for (const ImDrawVert& v : list.VtxBuffer) {
      if (v.col == color) found.push_back(v);
    }
    return found;
  }
  // The farthest of the vertices from a point.
  static float Farthest(const std::vector<ImDrawVert>& vertices, ImVec2 from) {
    // An empty set gives 0, which would pass an upper limit unnoticed, so callers first assert
    // that there are vertices.
    float farthest = 0;
    for (const ImDrawVert& v : vertices) farthest = std::max(farthest, std::hypot(v.pos.x - from.x, v.pos.y - from.y));
    return farthest;
  }
  static int VertexCount() { return ImGui::GetBackgroundDrawList()->VtxBuffer.Size; }

  SpriteStyles styles_ = Styles();
  UiPainter painter_{styles_};
  FrameRecord record_;
};

TEST_F(UiPainterTest, RecordsWhatItDrawsWithPathsAndTopLeftRectanglesOnlyOnRecordingFrames) {
  Image& panel = AddImage("Panel", {200, 620}, {100, 40});
  Text& title = Rect("Title", {200, 620}, {100, 40}, &panel.transform()).AddComponent<Text>();
  title.set_text("<b>Hi</b> there\nsecond");
  title.set_color(Color(1, 0.5f, 0, 1));
  Image& bar = AddImage("Bar", {600, 100}, {200, 20});
  bar.set_type(Image::Type::Filled);
  bar.set_fillAmount(0.25f);
  // Nothing is drawn of these.
  AddImage("Clear", {300, 300}, {10, 10}).set_color(Color(1, 1, 1, 0));
  Image& empty = AddImage("Empty", {300, 300}, {10, 10});
  empty.set_type(Image::Type::Filled);
  empty.set_fillAmount(0);
  AddImage("Off", {300, 300}, {10, 10}).gameObject().SetActive(false);
  Rect("Blank", {300, 300}, {10, 10}).AddComponent<Text>();

  // The same scene is painted first without recording, to show that the record stays empty
  // although things are drawn.
  Paint(false);
  EXPECT_TRUE(record_.widgets.empty());

  Paint(true);
  struct Expected {
    const char* path;
    const char* kind;
    FrameRecord::Box rect;
    const char* text;
  };
  // Tops are turned over: the panel reaches up to y = 620 + 20 = 640, so its top is 720 - 640 =
  // 80. The bar's box is only its filled part, 200 * 0.25 = 50 wide from its left edge at 500.
  // Texts are recorded without tags but with their line breaks.
  const Expected expected[] = {
      {"Canvas/Panel", "image", {150, 80, 100, 40}, "Panel_sprite"},
      {"Canvas/Panel/Title", "text", {150, 80, 100, 40}, "Hi there\nsecond"},
      {"Canvas/Bar", "image", {500, 610, 50, 20}, "Bar_sprite"},
  };
  // Asserted, not merely expected, because the loop indexes the record by the expected list.
  ASSERT_EQ(record_.widgets.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const FrameRecord::Widget& w = record_.widgets[i];
    SCOPED_TRACE(expected[i].path);
    EXPECT_EQ(w.path, expected[i].path);
    EXPECT_EQ(w.kind, expected[i].kind);
    EXPECT_FLOAT_EQ(w.rect.x, expected[i].rect.x);
    EXPECT_FLOAT_EQ(w.rect.y, expected[i].rect.y);
    EXPECT_FLOAT_EQ(w.rect.width, expected[i].rect.width);
    EXPECT_FLOAT_EQ(w.rect.height, expected[i].rect.height);
    EXPECT_EQ(w.text, expected[i].text);
  }
  EXPECT_EQ(record_.widgets[1].color, Color(1, 0.5f, 0, 1));
}

// A canvas held by another draws once, on its own order: over a canvas its holder lies under.
TEST_F(UiPainterTest, ACanvasInsideAnotherDrawsOnceOnItsOwnOrder) {
  AddImage("Low", {200, 200}, {50, 50});
  GameObject& layer = Rect("Layer", {640, 360}, {1280, 720});
  layer.AddComponent<Canvas>().set_sortingOrder(2);
  AddImage("High", {200, 200}, {50, 50}, &layer.transform());
  GameObject& other = GameObject::Create<RectTransform>("Other");
  other.AddComponent<Canvas>().set_sortingOrder(1);
  // Created last but expected in the middle: the sorting order decides between canvases, not
  // creation or nesting. Layer, with order 2, comes after Other with order 1, yet its path still
  // runs through the canvas that holds it.
  AddImage("Middle", {200, 200}, {50, 50}, &other.transform());

  Paint(true);
  std::vector<std::string> paths;
  for (const FrameRecord::Widget& w : record_.widgets) paths.push_back(w.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/Low", "Other/Middle", "Canvas/Layer/High"}));
}

TEST_F(UiPainterTest, TextIsLaidOutAsWideAsTheWindowFontDrawsIt) {
  struct Case {
    const char* text;
    int size;
    const char* widestLine;  // as drawn, without tags
  };
  const Case cases[] = {
      {"Takes no damage", 16, "Takes no damage"},
      {"<b>Immune</b>", 22, "Immune"},
      {"Gold <color=#F6FE00FF>1250</color>", 22, "Gold 1250"},
      {"short\na longer second line", 18, "a longer second line"},
      {"\xD0\x98\xD0\xBC\xD0\xBC\xD1\x83\xD0\xBD\xD0\xB8\xD1\x82\xD0\xB5\xD1\x82", 20,
       "\xD0\x98\xD0\xBC\xD0\xBC\xD1\x83\xD0\xBD\xD0\xB8\xD1\x82\xD0\xB5\xD1\x82"},
  };
  // The box is far narrower than the texts, so the preferred width must come from the text and not
  // from its box.
  Text& text = Rect("Text", {640, 360}, {10, 10}).AddComponent<Text>();
  // A bare TextMeasure, used directly beside the installed one that the Text component measures
  // with.
  const TextMeasure headless;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    text.set_text(c.text);
    text.set_fontSize(c.size);
    const float drawn = FontWidth(c.widestLine, static_cast<float>(c.size));
    EXPECT_FLOAT_EQ(text.preferredWidth(), drawn);
    // Headless layout, without the window's font, comes out the same for the default font.
    EXPECT_FLOAT_EQ(headless.Width(c.widestLine, static_cast<float>(c.size)), drawn);
  }
}

TEST_F(UiPainterTest, ATextShowsAndIsRecordedAtItsBoxsScale) {
  // A popping window's title: its box scaled with the window, the text too.
  GameObject& window = Rect("Window", {640, 360}, {400, 100});
  Text& title = Rect("Title", {640, 360}, {400, 100}, &window.transform()).AddComponent<Text>();
  title.set_text("Power up");
  title.set_fontSize(30);
  title.set_alignment(TextAnchor::MiddleCenter);
  const Color ink(1, 0.8f, 0.3f, 1);
  title.set_color(ink);
  // Width between the leftmost and rightmost vertex in the title's colour. Ranges' min and max
  // need at least one element, so a frame without ink returns 0 early, which the last check of
  // this test relies on.
  const auto inkWidth = [&] {
    const std::vector<ImDrawVert> glyphs = Vertices(Packed(ink));
    if (glyphs.empty()) return 0.0f;
    const auto x = [](const ImDrawVert& v) { return v.pos.x; };
    return std::ranges::max(glyphs, {}, x).pos.x - std::ranges::min(glyphs, {}, x).pos.x;
  };
  Paint(false);
  const float fullInk = inkWidth();
  // Makes sure there is real text to compare with; were the width 0, the scaled comparisons would
  // hold for a painter that draws nothing.
  ASSERT_GT(fullInk, 60);
  for (const float scale : {0.5f, 1.2f}) {
    SCOPED_TRACE(scale);
    window.transform().set_localScale(Vector3(scale, scale, 1));
    Paint(true);
    // Runs after Paint, as it works on the widgets already recorded; the text measures below are
    // read from its result.
    AddRecordDetails(record_);
    EXPECT_NEAR(inkWidth(), fullInk * scale, 2);
    ASSERT_EQ(record_.widgets.size(), 1u);
    const FrameRecord::Widget& w = record_.widgets[0];
    // At scale 0.5 the box is 200 wide and the text is measured at size 15; at 1.2 they are 480
    // and 36.
    EXPECT_FLOAT_EQ(w.rect.width, 400 * scale);
    EXPECT_NEAR(w.textWidth, FontWidth("Power up", 30 * scale), 1);
    EXPECT_NEAR(w.textRect.height, 30 * scale, 0.01f);
    EXPECT_NEAR(w.textRect.x + w.textRect.width / 2, 640, 1) << "centred in its box";
    // Emptied so that the next count covers the widgets of a single paint.
    record_.Clear();
  }
  // Scaled to nothing, before it pops: nothing shows, nothing is recorded.
  window.transform().set_localScale(Vector3(0, 0, 1));
  Paint(true);
  EXPECT_EQ(inkWidth(), 0);
  EXPECT_TRUE(record_.widgets.empty());
}

TEST_F(UiPainterTest, AMaskCutsTheRecordedBoxButATextsLinesSitInItsOwnBox) {
  // A strip's slot half scrolled out of the view's left edge.
  GameObject& view = Rect("View", {640, 360}, {400, 100});
  view.AddComponent<RectMask2D>();
  Text& name = Rect("Name", {460, 360}, {160, 30}, &view.transform()).AddComponent<Text>();
  name.set_text("Objective 63");
  name.set_fontSize(18);
  name.set_alignment(TextAnchor::MiddleCenter);
  Paint(true);
  AddRecordDetails(record_);
  ASSERT_EQ(record_.widgets.size(), 1u);
  const FrameRecord::Widget& w = record_.widgets[0];
  // The view spans x from 440 to 840 and the name from 380 to 540, so the part left by the mask
  // runs from 440 to 540.
  EXPECT_FLOAT_EQ(w.rect.x, 440);
  EXPECT_FLOAT_EQ(w.rect.width, 100) << "the drawn part";
  ASSERT_TRUE(w.unmasked.has_value());
  EXPECT_FLOAT_EQ(w.unmasked->x, 380);
  EXPECT_FLOAT_EQ(w.unmasked->width, 160);
  // The cut part has its centre at 490, so a middle of 460 proves that the line is aligned in the
  // whole box.
  EXPECT_NEAR(w.textRect.x + w.textRect.width / 2, 460, 1) << "centred in its own box";
  record_.Clear();
  // Wholly within the view, nothing is cut.
  name.transform().set_position(Vector3(640, 360, 0));
  Paint(true);
  ASSERT_EQ(record_.widgets.size(), 1u);
  EXPECT_FLOAT_EQ(record_.widgets[0].rect.width, 160);
}

TEST_F(UiPainterTest, AnOpenDropdownsListIsRecordedAsItsDropdownsOwn) {
  Image& row = AddImage("Row", {640, 400}, {400, 60});
  Image& box = AddImage("Quality", {700, 400}, {200, 40}, &row.transform());
  auto& dropdown = box.gameObject().AddComponent<Dropdown>();
  dropdown.AddOptions(std::vector<std::string>{"Low", "High"});
  dropdown.Show();
  ASSERT_TRUE(dropdown.IsExpanded());
  Paint(true);
  AddRecordDetails(record_);
  int listed = 0;
  for (const FrameRecord::Widget& w : record_.widgets) {
    SCOPED_TRACE(w.path);
    // The open list hangs directly under the canvas, not under Quality, so its path does not tell
    // whose it is; the owner field does. Widgets outside the list have an empty owner.
    if (w.path.starts_with("Canvas/Dropdown List")) {
      ++listed;
      EXPECT_EQ(w.owner, "Canvas/Row/Quality");
    } else {
      EXPECT_EQ(w.owner, "");
    }
  }
  // Two options and the list itself make three; the entries may record more than one widget, so
  // this is a lower limit.
  EXPECT_GE(listed, 3) << "the list and an entry per option";
}

TEST_F(UiPainterTest, SpritesDrawAsTheirStylesAndUnknownOnesAsPlainRoundedBoxes) {
  // The lookup without fallback returns null for a missing glyph. An ordinary lookup could return
  // a substitute, and the texture check below would then compare with the wrong glyph.
  const ImFontGlyph* star = font_->FindGlyphNoFallback(kStar);
  ASSERT_NE(star, nullptr) << "no icon font at " << kIconFile << " (tools/install-deps installs it)";
  // Top-left screen boxes: the badge at (180, 80)-(220, 120), the unknown box at (380, 80)-(420, 120).
  AddImage("Badge", {200, 620}, {40, 40}).set_sprite("StarBadge");
  const Color tint(0.2f, 0.6f, 1, 1);
  AddImage("Unknown", {400, 620}, {40, 40}).set_color(tint);
  Image& bar = AddImage("Hp", {600, 620}, {200, 20});
  bar.set_sprite("HpBar");
  bar.set_color(Color(0.8f, 0.2f, 0.2f, 1));
  bar.set_type(Image::Type::Filled);
  bar.set_fillAmount(0.25f);
  AddImage("Light", {800, 620}, {40, 40}).set_sprite("LightBadge");
  Paint(false);

  // The badge is a circle of its fill over the image's white with its edge, the star over it in its ink.
  const std::vector<ImDrawVert> disc = Vertices(Packed(Color::FromBytes(0x20, 0x30, 0x40)));
  // The badge is 40 wide, so a circle has radius 20, while a square's corners lie sqrt(20 * 20 +
  // 20 * 20), about 28.3, from the centre. The limits of 19 and 21.5 leave room only for the
  // circle.
  ASSERT_FALSE(disc.empty());
  EXPECT_LT(Farthest(disc, {200, 100}), 21.5f) << "a box would reach its corners, 28 px out";
  EXPECT_GT(Farthest(disc, {200, 100}), 19.0f);
  EXPECT_FALSE(Vertices(Packed(Color::black)).empty()) << "no edge";
  const std::vector<ImDrawVert> ink = Vertices(Packed(Color(1, 1, 0, 1)));
  ASSERT_EQ(ink.size(), 4u) << "one glyph quad in the glyph's colour";
  // The texture coordinates of a quad's corner tell which glyph of the atlas it shows, something
  // its colour and vertex count cannot.
  const bool starUv = std::ranges::any_of(ink, [&](const ImDrawVert& v) { return v.uv.x == star->U0 && v.uv.y == star->V0; });
  EXPECT_TRUE(starUv) << "the quad is not the star";
  EXPECT_LT(Farthest(ink, {200, 100}), 20.0f) << "the glyph lies in the badge";
  // A white glyph over a white image turns dark rather than vanish.
  EXPECT_EQ(Vertices(Packed(Color(0.1f, 0.13f, 0.19f, 1))).size(), 4u);

  // The unknown sprite: a box of its colour to within its rounded corners, nothing over it.
  const std::vector<ImDrawVert> box = Vertices(Packed(tint));
  ASSERT_FALSE(box.empty());
  // Between the two known shapes: a circle would reach 20 and a sharp square 28.3, so a farthest
  // point from 22 to 27 means a box with rounded corners.
  EXPECT_LT(Farthest(box, {400, 100}), 27.0f) << "rounded corners";
  EXPECT_GT(Farthest(box, {400, 100}), 22.0f) << "not a circle";
  const float left = std::ranges::min(box, {}, [](const ImDrawVert& v) { return v.pos.x; }).pos.x;
  const float right = std::ranges::max(box, {}, [](const ImDrawVert& v) { return v.pos.x; }).pos.x;
  EXPECT_NEAR(left, 380, 1);
  EXPECT_NEAR(right, 420, 1);

  // The filled bar keeps its colour and shows the left quarter of its pill.
  const ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const ImU32 red = Packed(Color(0.8f, 0.2f, 0.2f, 1));
  // The fill is a clip over the bar's shape, so it cannot be read from vertex positions. This
  // finds the first draw command whose indices lead to a red vertex, and its clip rectangle is
  // checked instead.
  const auto barCommand = std::ranges::find_if(list.CmdBuffer, [&](const ImDrawCmd& cmd) {
    for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; ++i) {
      if (list.VtxBuffer[list.IdxBuffer[i]].col == red) return true;
    }
    return false;
  });
  // Has to stop the test here, as the end iterator must not be dereferenced below.
  ASSERT_NE(barCommand, list.CmdBuffer.end()) << "the bar is not drawn in its colour";
  // The bar starts at 600 - 100 = 500, and a quarter of its 200 ends at 550; x and z are the left
  // and right edges of the clip.
  EXPECT_FLOAT_EQ(barCommand->ClipRect.x, 500);
  EXPECT_FLOAT_EQ(barCommand->ClipRect.z, 550);
}

TEST_F(UiPainterTest, SpriteNamesAreDrawnOnlyInTheDebugOverlay) {
  // Wide enough for the names: they are clipped to their boxes.
  AddImage("Mystery", {200, 620}, {200, 40});
  AddImage("Badge", {600, 620}, {200, 40}).set_sprite("StarBadge");
  Paint(false);
  // Taken before the overlay is switched on, so the difference between the counts is the names
  // alone.
  const int without = VertexCount();
  painter_.set_showSpriteNames(true);
  Paint(true);
  const int with = VertexCount();
  // What the two names cost written in the overlay's size.
  ImGui::NewFrame();
  // The foreground list is separate from the one the painter fills. Only the number of vertices
  // matters, so the positions are free as long as both lines lie on the screen, where ImGui does
  // not skip them.
  ImDrawList& names = *ImGui::GetForegroundDrawList();
  names.AddText(font_, WindowFont::kLabelSize, ImVec2(0, 0), IM_COL32_WHITE, "Mystery_sprite");
  names.AddText(font_, WindowFont::kLabelSize, ImVec2(0, 20), IM_COL32_WHITE, "StarBadge");
  const int written = names.VtxBuffer.Size;
  ImGui::EndFrame();
  ASSERT_GT(written, 0);
  EXPECT_EQ(with - without, written);
  // The record names the sprites either way: it is what the window tests match, not drawn text.
  ASSERT_EQ(record_.widgets.size(), 2u);
  EXPECT_EQ(record_.widgets[0].text, "Mystery_sprite");
  EXPECT_EQ(record_.widgets[1].text, "StarBadge");
}

TEST_F(UiPainterTest, FramesThatDoNotRecordAllocateNothing) {
  for (int i = 0; i < 20; ++i) AddImage("Image" + std::to_string(i), {30.0f * i, 100}, {20, 20});
  AddImage("Badge", {640, 200}, {40, 40}).set_sprite("StarBadge");
  Image& bar = AddImage("Hp", {640, 300}, {200, 20});
  bar.set_sprite("HpBar");
  bar.set_type(Image::Type::Filled);
  bar.set_fillAmount(0.5f);
  Text& text = Rect("Text", {640, 360}, {300, 40}).AddComponent<Text>();
  // A change of colour, a change of size and a line break split the text into several runs, so
  // that the reuse of their storage is tested too.
  text.set_text("Gold <color=#F6FE00FF>1250</color>\n<size=28>+40</size>");
  Paint(false);  // the painter's lists and the text's runs grow once
  // Counting starts only after the first paint, and the scene is left unchanged, so the second
  // paint needs no more room than the first.
  CountedAllocations allocations;
  Paint(false);
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace

namespace {

// An image whose sprite names a live picture is drawn as that picture's texture in its box, tinted
// by its colour; without a texture for it, or tinted clear, as its style.
TEST_F(UiPainterTest, AnImageOfALivePictureDrawsItsTextureInItsBox) {
  const Picture fogPicture = Picture::Blank(8, 4);
  LiveTextures::Set("LiveFog", fogPicture);
  Image& fog = AddImage("Fog", {200, 620}, {100, 40});
  fog.set_sprite("LiveFog");
  fog.set_color(Color(0, 0, 0, 1));
  std::vector<std::string> asked;
  // As the window's cache does: a texture only while the picture is live.
  painter_.set_textures([&](std::string_view name) -> std::uintptr_t {
    asked.emplace_back(name);
    // Stands in for the window's lookup: 7 is the handle that texturedCommands searches for, and 0
    // says there is no texture, which sends the painter back to the sprite's style.
    return name == "LiveFog" && LiveTextures::Find(name) ? 7 : 0;
  });
  auto texturedCommands = [] {
    int textured = 0;
    for (const ImDrawCmd& cmd : ImGui::GetBackgroundDrawList()->CmdBuffer) {
      // ImGui can leave a command without elements in the list, which draws nothing, so those are
      // not counted.
      if (cmd.ElemCount > 0 && cmd.TextureId == reinterpret_cast<ImTextureID>(std::uintptr_t{7})) ++textured;
    }
    return textured;
  };
  record_.widgets.clear();
  Paint(true);
  // One visible image leads to exactly one lookup in the frame, by its sprite name.
  EXPECT_EQ(asked, std::vector<std::string>{"LiveFog"});
  EXPECT_EQ(texturedCommands(), 1);
  ASSERT_EQ(record_.widgets.size(), 1u);
  EXPECT_EQ(record_.widgets[0].text, "LiveFog");
  EXPECT_FLOAT_EQ(record_.widgets[0].rect.x, 150);
  EXPECT_FLOAT_EQ(record_.widgets[0].rect.width, 100);
  const std::vector<ImDrawVert> tinted = Vertices(Packed(Color(0, 0, 0, 1)));
  // A single quad in the tint: the texture fills the plain box, without the extra vertices of a
  // rounded shape.
  ASSERT_EQ(tinted.size(), 4u);

  // The picture is still live here, so only the zero alpha can be what stops the drawing.
  fog.set_color(Color(0, 0, 0, 0));
  record_.widgets.clear();
  Paint(true);
  EXPECT_EQ(texturedCommands(), 0) << "a clear tint draws nothing";
  EXPECT_TRUE(record_.widgets.empty());

  // The tint is made visible again before the picture is removed, so that the missing texture is
  // the only difference from the first paint. The widget must still be recorded, as the image is
  // drawn by its style.
  fog.set_color(Color(0, 0, 0, 1));
  LiveTextures::Remove("LiveFog");
  record_.widgets.clear();
  Paint(true);
  EXPECT_EQ(texturedCommands(), 0) << "a removed picture is drawn as its sprite's style";
  EXPECT_EQ(record_.widgets.size(), 1u);
}

}  // namespace
