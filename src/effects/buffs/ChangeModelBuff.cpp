/*
 * Swaps the current player's model and renames the buff's target for the life of the buff, then
 * restores both. NewName decodes the UTF-8 name into code points, so that the rules count and cut
 * whole characters, picks a rule by model and parity, and encodes the kept part behind a prefix.
 * The rules return the name unchanged when it is too short or holds characters they don't accept.
 */
#include "src/effects/buffs/ChangeModelBuff.h"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "src/player/hero/ChangeModelController.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/run/GameManager.h"

namespace effects {

namespace {

// Code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> Decode(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text would read past it, so its lead byte is kept as a
    // point of its own.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size()) {
      points.push_back(lead);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. For D0 96 the lead gives 0x10, and 0x10 << 6 | 0x16 is 0x416.
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return points;
}

// Takes the half-open range from..to; an end beyond the last point is cut to it.
std::string Encode(const std::vector<char32_t>& points, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to && i < points.size(); ++i) {
    const char32_t p = points[i];
    if (p < 0x80) {
      text += static_cast<char>(p);
    } else if (p < 0x800) {
      text += static_cast<char>(0xC0 | (p >> 6));
      text += static_cast<char>(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
      text += static_cast<char>(0xE0 | (p >> 12));
      text += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (p & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (p >> 18));
      text += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (p & 0x3F));
    }
  }
  return text;
}

std::uint32_t Utf16Sum(const std::vector<char32_t>& points) {
  std::uint32_t sum = 0;
  for (char32_t p : points) {
    if (p < 0x10000) {
      sum += p;
    } else {
      // Points above 0xFFFF count as their two surrogates: 0x1F600 adds 0xD83D and 0xDE00. The
      // parity taken from the sum survives unsigned wrap-around.
      const char32_t v = p - 0x10000;
      sum += 0xD800 + (v >> 10);
      sum += 0xDC00 + (v & 0x3FF);
    }
  }
  return sum;
}

// Letters of the scripts the game's languages write in, and digits.
bool IsLetterOrDigit(char32_t p) {
  if ((p >= U'0' && p <= U'9') || (p >= U'a' && p <= U'z') || (p >= U'A' && p <= U'Z')) return true;
  if (p >= 0xC0 && p <= 0x24F) return p != 0xD7 && p != 0xF7;  // Latin with diacritics
  if (p >= 0x370 && p <= 0x3FF) return p != 0x37E && p != 0x387;  // Greek
  if (p >= 0x400 && p <= 0x52F) return p < 0x482 || p > 0x489;  // Cyrillic
  return (p >= 0x1100 && p <= 0x11FF) || (p >= 0x3131 && p <= 0x318E) || (p >= 0xAC00 && p <= 0xD7A3);  // Hangul
}

bool IsVowel(char32_t p) {
  static constexpr char32_t kVowels[] = U"aeiouyаеёиоуыэюя";
  // The - 1 leaves the literal's terminating zero out of the search.
  return std::find(std::begin(kVowels), std::end(kVowels) - 1, p) != std::end(kVowels) - 1;
}

// True for an empty list, so callers check the length first.
bool Qualifies(const std::vector<char32_t>& points) {
  return std::all_of(points.begin(), points.end(), [](char32_t p) { return p == U'_' || IsLetterOrDigit(p); });
}

std::string FirstLizardRule(const std::string& name, const std::vector<char32_t>& points, const std::string& prefix) {
  if (points.size() < 5 || !Qualifies(points)) return name;
  // Drops three points, or four when the first and third are both vowels: "market" leaves "ket",
  // "island" leaves "and", "orange" leaves "ge". A name starting with a vowel needs six points, so
  // "apple" stays as it is.
  std::size_t cut = 3;
  if (IsVowel(points[0])) {
    if (points.size() < 6) return name;
    if (IsVowel(points[2])) cut = 4;
  }
  return prefix + Encode(points, cut, points.size());
}

std::string GolemRule(const std::string& name, const std::vector<char32_t>& points, const std::string& prefix) {
  if (points.size() < 5 || !Qualifies(points)) return name;
  // "stone" leaves "one" and "orange" leaves "nge" behind the prefix.
  return prefix + Encode(points, IsVowel(points[0]) ? 3 : 2, points.size());
}

std::string SecondLizardRule(const std::string& name, const std::vector<char32_t>& points, const std::string& prefix) {
  // Only the first three points are checked and kept, so "market!" gives the prefix and "mar"; an
  // underscore among them leaves the name unchanged.
  if (points.size() < 3 || !std::all_of(points.begin(), points.begin() + 3, IsLetterOrDigit)) return name;
  return prefix + Encode(points, 0, 3);
}

}  // namespace

std::string ChangeModelBuff::NewName(const std::string& name, const std::string& modelName,
                                     const std::vector<std::string>& prefixes) {
  const std::vector<char32_t> points = Decode(name);
  const bool twoPrefixes = prefixes.size() >= 2;
  // Variant 1 needs two prefixes, which is what makes prefixes[1] valid below. "ab" sums to 97 +
  // 98 = 195, which is odd and gives variant 1.
  const std::uint32_t variant = twoPrefixes && !name.empty() ? Utf16Sum(points) % 2 : 0;
  const std::string first = prefixes.empty() ? std::string() : prefixes[0];
  const bool lizard = modelName == kLizardModel;
  // Every model other than kLizardModel follows the golem's rules.
  if (variant == 0) return lizard ? FirstLizardRule(name, points, first) : GolemRule(name, points, first);
  return lizard ? SecondLizardRule(name, points, prefixes[1]) : std::string();
}

void ChangeModelBuff::OnStart() {
  BuffBase::OnStart();
  if (buffTag == BuffTag::potion) CountFightsDown();
  engine::GameObject* target = affectedObject();
  // Kept in a member so that OnEnd resets the name on the same component that was renamed here.
  networkPlayer_ = target ? target->GetComponent<player::NetworkPlayer>() : nullptr;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (auto* models = hero ? hero->GetComponent<player::ChangeModelController>() : nullptr) {
    models->ChangeToModel(modelName, shared_from_this());
  }
  if (player::NetworkPlayer* network = networkPlayer_.get()) {
    network->SetPlayerName(NewName(network->playerName(), modelName, namePrefixes));
  }
}

void ChangeModelBuff::OnEnd() {
  StopCountingFights();
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (auto* models = hero ? hero->GetComponent<player::ChangeModelController>() : nullptr) models->ChangeToMainModel();
  if (player::NetworkPlayer* network = networkPlayer_.get()) network->SetDefaultName();
  BuffBase::OnEnd();
}

}  // namespace effects
