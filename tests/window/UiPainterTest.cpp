#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/ui/Text.h"
#include "engine/window/FontTextMeasure.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/UiPainter.h"
#include "tests/window/Allocations.h"

using namespace engine;

namespace {

constexpr float kScreenHeight = 720;

// A client with a canvas, painted into ImGui draw lists without a window, texts measured with
// ImGui's default font as the window measures them.
class UiPainterTest : public ::testing::Test {
 protected:
  UiPainterTest() : canvas_(GameObject::Create<RectTransform>("Canvas")) {
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280, kScreenHeight);
    font_ = io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    FontTextMeasure& measure = Singleton<FontTextMeasure>::Get();
    measure.set_font(font_);
    Installed<TextMeasure>::Install(measure);
    canvas_.AddComponent<Canvas>();
  }
  ~UiPainterTest() override {
    Singleton<FontTextMeasure>::Get().set_font(nullptr);
    ImGui::DestroyContext(imgui_);
  }

  // Centred at the screen point (origin bottom-left).
  GameObject& Rect(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create<RectTransform>(name, parent ? parent : &canvas_.transform());
    dynamic_cast<RectTransform&>(go.transform()).set_sizeDelta(size);
    go.transform().set_position(Vector3(centre, 0));
    return go;
  }
  Image& AddImage(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
    Image& image = Rect(name, centre, size, parent).AddComponent<Image>();
    image.set_sprite(name + "_sprite");
    return image;
  }

  void Paint(bool recording) {
    record_.recording = recording;
    ImGui::NewFrame();
    painter_.Paint(*ImGui::GetBackgroundDrawList(), kScreenHeight, record_);
    ImGui::EndFrame();
  }

  float FontWidth(const std::string& text, float size) const {
    return font_->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
  }

  Context context_;
  ContextScope scope_{context_};
  ImGuiContext* imgui_ = ImGui::CreateContext();
  ImFont* font_ = nullptr;
  GameObject& canvas_;
  SpriteStyles styles_;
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

  Paint(false);
  EXPECT_TRUE(record_.widgets.empty());

  Paint(true);
  struct Expected {
    const char* path;
    const char* kind;
    FrameRecord::Box rect;
    const char* text;
  };
  const Expected expected[] = {
      {"Canvas/Panel", "image", {150, 80, 100, 40}, "Panel_sprite"},
      {"Canvas/Panel/Title", "text", {150, 80, 100, 40}, "Hi there\nsecond"},
      {"Canvas/Bar", "image", {500, 610, 50, 20}, "Bar_sprite"},
  };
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
  Text& text = Rect("Text", {640, 360}, {10, 10}).AddComponent<Text>();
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

TEST_F(UiPainterTest, FramesThatDoNotRecordAllocateNothing) {
  for (int i = 0; i < 20; ++i) AddImage("Image" + std::to_string(i), {30.0f * i, 100}, {20, 20});
  Text& text = Rect("Text", {640, 360}, {300, 40}).AddComponent<Text>();
  text.set_text("Gold <color=#F6FE00FF>1250</color>\n<size=28>+40</size>");
  Paint(false);  // the painter's lists and the text's runs grow once
  CountedAllocations allocations;
  Paint(false);
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
