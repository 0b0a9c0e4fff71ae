/*
 * Wraps text in rich-text tags, and removes or neutralizes tags already there. The wrapping
 * functions share Wrapped and insert text as it stands, so tags inside it stay active and calls
 * can be nested. Strip scans once, asking StrippedTagLength at each opening bracket whether to
 * skip a tag or copy the character.
 */
#include "engine/RichText.h"

#include <array>

#include "engine/Color.h"

namespace engine {
namespace {

// Tags not listed here, such as the noparse that Escape writes, survive Strip. Matching is
// case-sensitive.
constexpr std::array<std::string_view, 9> kStrippedTags{"color", "size",   "b",        "i",   "u",
                                                        "s",     "sprite", "material", "quad"};

std::string Wrapped(std::string_view open, std::string_view text, std::string_view close) {
  std::string out;
  out.reserve(open.size() + text.size() + close.size());
  out.append(open).append(text).append(close);
  return out;
}

// The length of the stripped tag that starts text ("<b>", "</color>", "<size=20>", "<sprite
// name=x>", "<quad/>"), or 0 when text does not start with one.
size_t StrippedTagLength(std::string_view text) {
  const size_t close = text.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view inner = text.substr(1, close - 1);
  // An opening bracket before the first closing one means this one is plain text; returning 0 lets
  // Strip copy it and test the later one on its own.
  if (inner.find('<') != std::string_view::npos) return 0;
  const bool closing = !inner.empty() && inner.front() == '/';
  if (closing) inner.remove_prefix(1);
  for (std::string_view tag : kStrippedTags) {
    if (inner.substr(0, tag.size()) != tag) continue;
    // A name matching as a prefix is not enough: "bold" begins with "b" but leaves "old", which is
    // neither bare nor valued, so it is kept. Likewise "size=20" is not taken for "s".
    const std::string_view rest = inner.substr(tag.size());
    const bool bare = rest.empty() || (!closing && rest == "/");
    const bool valued = !closing && !rest.empty() && (rest.front() == '=' || rest.front() == ' ');
    if (bare || valued) return close + 1;
  }
  return 0;
}

}  // namespace

std::string RichText::Colored(std::string_view text, const Color& color) {
  // The leading # is added here, on the hex digits, before the string overload builds the tag.
  std::string hex = "#";
  hex += ToHtmlStringRGB(color);
  return Colored(text, hex);
}

std::string RichText::Colored(std::string_view text, std::string_view color) {
  return Wrapped("<color=" + std::string(color) + ">", text, "</color>");
}

std::string RichText::Sized(std::string_view text, int size) {
  return Wrapped("<size=" + std::to_string(size) + ">", text, "</size>");
}

std::string RichText::Bold(std::string_view text) { return Wrapped("<b>", text, "</b>"); }

std::string RichText::Italic(std::string_view text) { return Wrapped("<i>", text, "</i>"); }

std::string RichText::Escape(std::string_view text) {
  constexpr std::string_view kEnd = "</noparse>";
  std::string out = "<noparse>";
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(kEnd, from);
    if (at == std::string_view::npos) {
      // Copies what follows the last closing tag, or the whole text when there was none; empty
      // text yields just the wrapper.
      out.append(text.substr(from));
      break;
    }
    // A closing tag in the text: its '<' ends one literal run, the rest opens the next.
    out.append(text.substr(from, at - from)).append("<</noparse><noparse>").append(kEnd.substr(1));
    // Skips the whole tag, since both its pieces have already been written.
    from = at + kEnd.size();
  }
  out.append(kEnd);
  return out;
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    if (text[pos] == '<') {
      if (const size_t length = StrippedTagLength(text.substr(pos)); length > 0) {
        pos += length;
        continue;
      }
    }
    out += text[pos++];
  }
  return out;
}

}  // namespace engine
