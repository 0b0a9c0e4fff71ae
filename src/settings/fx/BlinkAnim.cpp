/*
 * Parses a text of frame numbers once in Set, then plays them from a coroutine that pauses for a
 * random time, shows each frame in turn and starts over. The coroutine has no end of its own:
 * OnDisable stops it, and the next OnEnable outside a room starts a new one.
 */
#include "src/settings/fx/BlinkAnim.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshShape.h"
#include "realtime/RealtimeClient.h"

namespace settings {

namespace {
std::vector<int> ParseFrames(const std::string& sequence, const std::string& owner) {
  std::vector<int> frames;
  std::size_t start = 0;
  // The bound is inclusive, so an empty text still yields one piece, logged and stored as 0. For
  // "1 2" the pieces start at 0 and 2, and then start becomes 4 and ends the loop.
  while (start <= sequence.size()) {
    const std::size_t end = std::min(sequence.find(' ', start), sequence.size());
    const std::string_view piece(sequence.data() + start, end - start);
    int number = 0;
    const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    // The check on rest rejects a piece such as "3a", of which from_chars alone would accept the
    // 3.
    if (error != std::errc() || rest != piece.data() + piece.size()) {
      engine::Log::Error("BlinkAnim on '" + owner + "': frame \"" + std::string(piece) + "\" is no number; it shows as 0");
      number = 0;
    }
    frames.push_back(number);
    start = end + 1;
  }
  return frames;
}
}  // namespace

void BlinkAnim::Set(engine::MeshShape& meshRenderer, float animationSpeed, const std::string& framesSequenceStr) {
  meshRenderer_ = &meshRenderer;
  animationSpeed_ = animationSpeed;
  framesArray_ = ParseFrames(framesSequenceStr, gameObject().name());
  currentFrame_ = 0;
}

void BlinkAnim::OnEnable() {
  if (!realtime::RealtimeClient::Get().inRoom()) StartCoroutine(Blink());
}

void BlinkAnim::OnDisable() { StopAllCoroutines(); }

void BlinkAnim::ShowFrame(int number) {
  // The sequence counts from 1 and the material from 0, so frame 1 is sent as 0.
  if (engine::MeshShape* shape = meshRenderer_.get()) shape->SetFloat("_Frame", static_cast<float>(number - 1));
}

engine::Routine BlinkAnim::Blink() {
  if (!framesArray_.empty()) ShowFrame(framesArray_.front());
  while (true) {
    co_await engine::WaitForSeconds{pauses_.Range(1.0f, secBetweenBlinks)};
    for (currentFrame_ = 0; currentFrame_ < static_cast<int>(framesArray_.size()); ++currentFrame_) {
      ShowFrame(framesArray_[static_cast<std::size_t>(currentFrame_)]);
      co_await engine::WaitForSeconds{animationSpeed_};
    }
    currentFrame_ = 0;
  }
}

}  // namespace settings
