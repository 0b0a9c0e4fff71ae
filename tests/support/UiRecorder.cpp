/*
 * Paints a client's canvases into an ImGui background draw list and returns the widgets recorded
 * on the way. The constructor loads the font once in a private ImGui context, MeasureWithFont
 * hands that font to the current client's text layout, and Paint runs one ImGui frame per call.
 */
#include "tests/support/UiRecorder.h"

#include <imgui.h>

#include "engine/Context.h"
#include "engine/Installed.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/window/FontTextMeasure.h"
#include "engine/window/RecordDetails.h"

namespace testing_support {

namespace {

// The shipped styles are read once for the process, in a context of their own.
const engine::SpriteStyles& ShippedStyles() {
  engine::Context reader;
  engine::ContextScope scope(reader);
  return engine::SpriteStyles::Shipped();
}

}  // namespace

UiRecorder::UiRecorder() : imgui_(ImGui::CreateContext()), painter_(ShippedStyles()) {
  // The languages' texts, read in a context of their own: the font bakes the glyphs they use.
  engine::Context reader;
  engine::ContextScope scope(reader);
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither reads nor writes its settings file.
  io.IniFilename = nullptr;
  loaded_ = font_.Load(*io.Fonts, engine::Localization::AllTexts(), engine::SpriteStyles::Shipped().Glyphs());
}

UiRecorder::~UiRecorder() { ImGui::DestroyContext(imgui_); }

void UiRecorder::MeasureWithFont() const {
  // The measure is looked up in the current client's context, so this has to be called once for
  // each client that needs it.
  engine::FontTextMeasure& measure = engine::Singleton<engine::FontTextMeasure>::Get();
  measure.set_font(loaded_);
  engine::Installed<engine::TextMeasure>::Install(measure);
}

std::vector<engine::FrameRecord::Widget> UiRecorder::Paint() {
  // ImGui's current context is global, and another recorder may have changed it since.
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  io.DeltaTime = 1.0f / 60.0f;
  // Layout is brought up to date first, so the record shows the latest changes.
  engine::Canvas::ForceUpdateCanvases();
  engine::FrameRecord record;
  record.recording = true;
  ImGui::NewFrame();
  painter_.Paint(*ImGui::GetBackgroundDrawList(), static_cast<float>(engine::Screen::height()), record);
  engine::AddRecordDetails(record);
  ImGui::EndFrame();
  return record.widgets;
}

}  // namespace testing_support
