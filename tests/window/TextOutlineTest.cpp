#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Singleton.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/ui/Text.h"
#include "engine/window/CameraView.h"
#include "engine/window/FontTextMeasure.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/LabelPainter.h"
#include "engine/window/UiPainter.h"
#include "tests/support/Allocations.h"

using namespace engine;

namespace {

const ImVec2 kScreen(1280, 720);

// A label with only the texts it is given, over the origin.
class TestLabel final : public WorldLabel {
 public:
  const Transform& anchor() const override { return transform(); }
  float height() const override { return 0; }
  Content content() const override { return content_; }
  Content content_;
};

// Where the vertices of one colour lie in a draw list and where they stand in its order.
struct Spread {
  ImVec2 min{FLT_MAX, FLT_MAX};
  ImVec2 max{-FLT_MAX, -FLT_MAX};
  int first = -1;
  int last = -1;
  int count = 0;
};

// Splits the list's vertices into those of the text's colour and those of any other (the ring).
std::pair<Spread, Spread> TextAndRing(const ImDrawList& list, ImU32 textColor) {
  Spread text;
  Spread ring;
  for (int i = 0; i < list.VtxBuffer.Size; ++i) {
    const ImDrawVert& v = list.VtxBuffer[i];
    Spread& s = v.col == textColor ? text : ring;
    s.min = ImVec2(std::min(s.min.x, v.pos.x), std::min(s.min.y, v.pos.y));
    s.max = ImVec2(std::max(s.max.x, v.pos.x), std::max(s.max.y, v.pos.y));
    if (s.first < 0) s.first = i;
    s.last = i;
    ++s.count;
  }
  return {text, ring};
}

// A client painted into ImGui draw lists without a window, with ImGui's default font.
class TextOutlineTest : public ::testing::Test {
 protected:
  TextOutlineTest() {
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = kScreen;
    ImFont* font = io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    Singleton<FontTextMeasure>::Get().set_font(font);
    Installed<TextMeasure>::Install(Singleton<FontTextMeasure>::Get());
  }
  ~TextOutlineTest() override {
    Singleton<FontTextMeasure>::Get().set_font(nullptr);
    ImGui::DestroyContext(imgui_);
  }

  TestLabel& Label(WorldLabel::Content content) {
    TestLabel& label = GameObject::Create("Mob").AddComponent<TestLabel>();
    label.content_ = content;
    return label;
  }
  Text& UiText(const std::string& shown) {
    GameObject& canvas = GameObject::Create<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& go = GameObject::Create<RectTransform>("Name", &canvas.transform());
    dynamic_cast<RectTransform&>(go.transform()).set_sizeDelta(Vector2(300, 40));
    go.transform().set_position(Vector3(640, 360, 0));
    Text& text = go.AddComponent<Text>();
    text.set_text(shown);
    text.set_fontSize(15);
    return text;
  }

  // The labels seen from over the origin, where they stand.
  void PaintLabels(ImDrawList& list) {
    LabelPainter::Paint(list, CameraView::Overlooking(Vector3(0), Vector2(kScreen.x, kScreen.y)), record_);
  }

  // What one frame of the painter drew.
  template <class PaintInto>
  std::pair<Spread, Spread> Painted(PaintInto paint) {
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    paint(list);
    auto spreads = TextAndRing(list, IM_COL32_WHITE);
    ImGui::EndFrame();
    return spreads;
  }

  Context context_;
  ContextScope scope_{context_};
  ImGuiContext* imgui_ = ImGui::CreateContext();
  FrameRecord record_;
  SpriteStyles noStyles_;  // every sprite a plain box: the texts are what is looked at
  UiPainter uiPainter_{noStyles_};
};

// A ring one or two pixels out on every side of its text, and drawn before (under) it.
void ExpectRingRoundText(const Spread& text, const Spread& ring) {
  ASSERT_GT(text.count, 0);
  ASSERT_GE(ring.count, 4 * text.count) << "a copy of the glyphs in each direction";
  EXPECT_LT(ring.last, text.first) << "under the text";
  for (auto [inner, outer, what] : {std::tuple{text.min.x, ring.min.x, "left"}, std::tuple{text.min.y, ring.min.y, "top"},
                                    std::tuple{-text.max.x, -ring.max.x, "right"},
                                    std::tuple{-text.max.y, -ring.max.y, "bottom"}}) {
    EXPECT_GE(inner - outer, 0.9f) << what;
    EXPECT_LE(inner - outer, 2.0f) << what;
  }
}

TEST_F(TextOutlineTest, AWorldLabelsNameAndADamageNumberStandOnADarkRing) {
  TestLabel& label = Label({});
  for (auto [name, number] : {std::pair{"Skeleton Archer", ""}, std::pair{"", "53"}}) {
    label.content_.name = name;
    label.content_.level = number;
    const auto [text, ring] = Painted([&](ImDrawList& list) { PaintLabels(list); });
    SCOPED_TRACE(std::string(name) + number);
    ExpectRingRoundText(text, ring);
  }
}

TEST_F(TextOutlineTest, OutlinedLabelsAllocateNothingOnFramesThatDoNotRecord) {
  WorldLabel::Content content;
  content.name = "Skeleton Archer";
  content.level = "12";
  content.fill = 0.5f;
  Label(content);
  UiText("Guest").set_outline(Color(0, 0, 0, 0.8f));
  const auto frame = [&](ImDrawList& list) {
    PaintLabels(list);
    uiPainter_.Paint(list, kScreen.y, record_);
  };
  Painted(frame);  // the draw list and the painter's lists grow once
  CountedAllocations allocations;
  ImGui::NewFrame();
  frame(*ImGui::GetBackgroundDrawList());
  EXPECT_EQ(allocations.count(), 0u);
  ImGui::EndFrame();
}

TEST_F(TextOutlineTest, AUiTextWithAnOutlineStandsOnItsRingAndOneWithoutDrawsNone) {
  Text& text = UiText("Guest");
  const auto [plain, none] = Painted([&](ImDrawList& list) { uiPainter_.Paint(list, kScreen.y, record_); });
  EXPECT_GT(plain.count, 0);
  EXPECT_EQ(none.count, 0);
  text.set_outline(Color(0, 0, 0, 0.8f));
  const auto [outlined, ring] = Painted([&](ImDrawList& list) { uiPainter_.Paint(list, kScreen.y, record_); });
  ExpectRingRoundText(outlined, ring);
}

TEST_F(TextOutlineTest, ANumberWithoutABarStandsOnItsPoint) {
  WorldLabel::Content content;
  content.level = "1250";
  Label(content);
  const auto [text, ring] = Painted([&](ImDrawList& list) { PaintLabels(list); });
  ASSERT_GT(text.count, 0);
  EXPECT_NEAR((text.min.x + text.max.x) / 2, kScreen.x / 2, 1.5f);
  EXPECT_NEAR((text.min.y + text.max.y) / 2, kScreen.y / 2, 3.0f);
}

}  // namespace
