/*
 * Cuts a string into runs in two passes. Parse scans it once, gathers characters in a buffer and
 * flushes them as a run wherever the style changes or a line ends, with ReadTag telling tags from
 * plain text. Wrap then splits those runs further where a line grows too wide. In both results a
 * line goes on from run to run until one has lineBreak set.
 */
#include "engine/ui/TextRun.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/TextMeasure.h"

namespace engine {
namespace {

struct Style {
  Color color;
  float size;
  bool bold;
};

// None means that the '<' is ordinary text.
enum class Tag { None, Color, EndColor, Size, EndSize, Bold, EndBold, NoParse };

constexpr std::string_view kEndNoParse = "</noparse>";

// Reads a known tag at text[0] ('<'); sets length and the value it carries.
Tag ReadTag(std::string_view text, std::size_t& length, Color& color, float& size) {
  const std::size_t close = text.find('>');
  if (close == std::string_view::npos) return Tag::None;
  // Set before the tag is known, so length means something only when the result is not None.
  length = close + 1;
  const std::string_view body = text.substr(1, close - 1);
  if (body == "b") return Tag::Bold;
  if (body == "noparse") return Tag::NoParse;
  if (body == "/b") return Tag::EndBold;
  if (body == "/color") return Tag::EndColor;
  if (body == "/size") return Tag::EndSize;
  if (body.starts_with("color=")) {
    std::string_view value = body.substr(6);
    // The size test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return TryParseHtmlString(value, color) ? Tag::Color : Tag::None;
  }
  if (body.starts_with("size=")) {
    const std::string_view value = body.substr(5);
    int n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be a positive integer: "20" passes, while "20px", "1.5" and "0" leave
    // the tag as text.
    if (ec != std::errc() || end != value.data() + value.size() || n <= 0) return Tag::None;
    size = static_cast<float>(n);
    return Tag::Size;
  }
  return Tag::None;
}

}  // namespace

std::vector<TextRun> TextRun::Parse(std::string_view text, Color color, float size, bool bold, bool richText) {
  std::vector<TextRun> runs;
  // Both stacks start with the base style and never lose it, so back() is valid in flush. A
  // closing tag without an opening one is dropped from the text and changes nothing.
  std::vector<Color> colors{color};
  std::vector<float> sizes{size};
  int boldDepth = bold ? 1 : 0;
  std::string current;
  auto flush = [&](bool lineBreak) {
    // A line break makes a run even with no text, so an empty line keeps its size and its height.
    if (current.empty() && !lineBreak) return;
    runs.push_back({std::move(current), colors.back(), sizes.back(), boldDepth > 0, lineBreak});
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      flush(true);
      ++i;
      continue;
    }
    if (richText && c == '<') {
      std::size_t length = 0;
      Color tagColor;
      float tagSize = 0;
      const Tag tag = ReadTag(text.substr(i), length, tagColor, tagSize);
      if (tag == Tag::NoParse) {
        // Drawn as written up to the closing tag (or the end): texts from other players.
        const std::size_t from = i + length;
        // For "<noparse><b></noparse>x" the text starts at 9 and ends at 12, so "<b>" is kept and
        // the scan goes on at 22 with the x. Nothing is flushed, as the style stays the same.
        const std::size_t end = text.find(kEndNoParse, from);
        current.append(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        i = end == std::string_view::npos ? text.size() : end + kEndNoParse.size();
        continue;
      }
      if (tag != Tag::None) {
        // Comes before the stacks change, so the gathered text gets the style it was written
        // under.
        flush(false);
        switch (tag) {
          case Tag::Color: colors.push_back(tagColor); break;
          case Tag::EndColor: if (colors.size() > 1) colors.pop_back(); break;
          case Tag::Size: sizes.push_back(tagSize); break;
          case Tag::EndSize: if (sizes.size() > 1) sizes.pop_back(); break;
          case Tag::Bold: ++boldDepth; break;
          // Bold given by the caller counts as one level that no </b> can take away.
          case Tag::EndBold: if (boldDepth > (bold ? 1 : 0)) --boldDepth; break;
          case Tag::None:
          case Tag::NoParse: break;
        }
        i += length;
        continue;
      }
    }
    // After an unknown tag just its '<' is taken and the scan goes on behind it, so in "<<b>" the
    // first '<' is text and "<b>" still works.
    current.push_back(c);
    ++i;
  }
  flush(false);
  return runs;
}

// With 7 pixels a character and width 40, "aa bb cc" goes 14, then 35, then 56: the line ends
// after "bb", and "cc" starts the next at 14 without its space. The line width carries over
// between runs, as they may share a line.
std::vector<TextRun> TextRun::Wrap(const std::vector<TextRun>& runs, float width, const TextMeasure& measure) {
  std::vector<TextRun> lines;
  float line = 0;
  for (const TextRun& run : runs) {
    TextRun piece{{}, run.color, run.size, run.bold, false};
    std::string_view rest = run.text;
    while (!rest.empty()) {
      // The next word with the spaces before it.
      const std::size_t start = rest.find_first_not_of(' ');
      const std::size_t end = start == std::string_view::npos ? rest.size() : std::min(rest.find(' ', start), rest.size());
      std::string_view word = rest.substr(0, end);
      rest.remove_prefix(end);
      float w = measure.Width(word, run.size);
      // On an empty line a word is taken however wide it is, since a break would not help. Spaces
      // that end a run have no word to move, so they stay on the line.
      if (line > 0 && line + w > width && start != std::string_view::npos) {
        // When the first word of a run does not fit, this piece is still empty; it is pushed all
        // the same, to end the line that earlier runs filled.
        piece.lineBreak = true;
        lines.push_back(std::move(piece));
        piece = TextRun{{}, run.color, run.size, run.bold, false};
        word.remove_prefix(start);
        w = measure.Width(word, run.size);
        line = 0;
      }
      piece.text += word;
      line += w;
    }
    // The last piece inherits the run's own break and is pushed even when empty, which preserves
    // blank lines.
    piece.lineBreak = run.lineBreak;
    if (run.lineBreak) line = 0;
    lines.push_back(std::move(piece));
  }
  return lines;
}

}  // namespace engine
