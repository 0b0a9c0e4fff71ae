/*
 * Checks the binary value codec, the message framing built on it and the lobby filter language.
 * Codec cases either encode a value and decode it back, or hand-build bytes that Decode must
 * refuse with an error text. Message cases put an op byte ahead of an encoded array of arguments,
 * and the last test runs the full reader and the one that keeps an argument encoded over the same
 * bytes, requiring the same verdict. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "realtime/Codec.h"
#include "realtime/LobbyFilter.h"
#include "realtime/WireMessage.h"
#include "tests/support/PeakMemory.h"

using engine::Value;
using engine::ValueArray;
using engine::ValueDict;
using realtime::Codec;

TEST(Codec, EveryKindRoundTrips) {
  const Value all = ValueArray{
      Value(), true, false, std::uint8_t{200}, std::int32_t{-7}, std::int32_t{40000}, std::int32_t{INT32_MIN},
      std::int64_t{1} << 40, 1.5f, -2.25, std::string("héllo"), engine::Vector2(1, 2), engine::Vector3(1, 2, 3),
      engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f), std::vector<std::uint8_t>{1, 2, 3}, std::vector<std::int32_t>{-1, 70000},
      std::vector<float>{0.25f}, ValueArray{}, ValueDict{{"p3", "Name"}, {std::uint8_t{9}, ValueArray{1, "x"}}}};
  const auto bytes = Codec::Encode(all);
  auto back = Codec::Decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, all);
}

TEST(Codec, RejectsMalformedInput) {
  const auto good = Codec::Encode(Value(ValueArray{std::string("abc"), std::vector<float>{1, 2}}));
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // Tag 5 takes four bytes and gets two; the string claims 127 bytes and has one. Lengths hold
  // seven bits per byte, lowest first, with the high bit set while more follow: ff ff ff ff 0f is
  // 4294967295, and the overlong one runs to a sixth byte. The last case is a complete null with
  // one byte left over.
  std::vector<Case> cases = {
      {"empty", {}},
      {"unknown tag", {0xEE}},
      {"truncated int", {5, 1, 2}},
      {"string longer than input", {9, 0x7f, 'a'}},
      {"huge array length", {16, 0xff, 0xff, 0xff, 0xff, 0x0f}},
      {"overlong length", {16, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}},
      {"trailing bytes", {0, 0}},
  };
  // Every proper prefix of a valid encoding must fail, so no cut may pass for a shorter value. The
  // empty prefix is already in the table.
  for (std::size_t cut = 1; cut < good.size(); ++cut) {
    cases.push_back({"cut", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))});
  }
  std::vector<std::uint8_t> deep;  // arrays of one, nested too deep
  for (int i = 0; i <= Codec::kMaxDepth + 1; ++i) deep.insert(deep.end(), {16, 1});
  deep.push_back(0);
  cases.push_back({"too deep", deep});
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Codec::Decode(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(Codec, WireMessageRejectsUnknownOpAndNonArrayBody) {
  // The body is a valid empty array, so only the op byte can be the reason for refusal. The next
  // line has an int32 as its body instead.
  EXPECT_FALSE(realtime::WireMessage::Decode(std::vector<std::uint8_t>{0xF0, 16, 0}));
  EXPECT_FALSE(realtime::WireMessage::Decode(std::vector<std::uint8_t>{0, 5, 0, 0, 0, 0}));
  auto m = realtime::WireMessage::Decode(realtime::WireMessage{realtime::Op::Ping, {1.0}}.Encode());
  ASSERT_TRUE(m);
  EXPECT_EQ(*m->Get<double>(0), 1.0);
}

TEST(LobbyFilter, ComparesAndJoinsWithAnd) {
  const ValueDict props{{"C0", std::int32_t{5}}, {"C1", std::uint8_t{2}}, {"C2", std::int32_t{3}}, {"levelName", "level_3"}};
  // With C0 at 5 and C1 at 2, "C0 > 4 and C1 < 3" holds, which also shows that the keyword may be
  // lower case. A missing property, or a string ordered against a number, parses but does not
  // match.
  const struct {
    const char* filter;
    bool matches;
  } cases[] = {
      {"", true},
      {"C0 >= 3 AND C0 <= 6 AND C2 = 3 AND C1 >= 1", true},
      {"C0 >= 6", false},
      {"C0 > 4 and C1 < 3", true},
      {"C0 <> 5", false},
      {"C0 != 4", true},
      {"levelName = 'level_3'", true},
      {"levelName = 'level_4'", false},
      {"missing = 1", false},
      {"levelName > 2", false},
  };
  for (const auto& c : cases) {
    auto f = realtime::LobbyFilter::Parse(c.filter);
    ASSERT_TRUE(f) << c.filter;
    EXPECT_EQ(f->Matches(props), c.matches) << c.filter;
  }
  // In turn: no literal, no operator, OR instead of AND, no property name, and a quote left open.
  for (const char* bad : {"C0 >=", "C0 3", "C0 = 1 OR C1 = 2", "= 3", "C0 = 'open"}) {
    EXPECT_FALSE(realtime::LobbyFilter::Parse(bad)) << bad;
  }
}

TEST(Codec, AMessageMayNotAllocateMoreThanItsCap) {
  // 31 MB of nulls: every byte a whole engine::Value once decoded.
  std::vector<std::uint8_t> nulls;
  {
    // Encoding an empty array yields the array tag; its zero count is dropped and the loop below
    // writes a larger one.
    const auto header = Codec::Encode(Value(ValueArray{}));
    nulls.push_back(header[0]);
    std::size_t n = 31u << 20;
    // 31 << 20 comes out as 80 80 c0 0f. The loop leaves n at zero, so the resize has to spell the
    // count out again.
    do {
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      nulls.push_back(n ? (b | 0x80) : b);
    } while (n);
    nulls.resize(nulls.size() + (31u << 20), 0);
  }
  testing_support::PeakMemory memory;
  std::string error;
  EXPECT_FALSE(Codec::Decode(nulls, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  // About three bytes per null, so the decoder has to refuse before it has built an array of that
  // many Values.
  EXPECT_LT(memory.GrowthBytes(), 100u << 20);

  // Within the cap the same shapes still decode.
  const Value fits = ValueArray(Codec::kMaxDecodedBytes / sizeof(Value) / 2);
  EXPECT_TRUE(Codec::Decode(Codec::Encode(fits)));
  // A byte array is charged too: one byte over the cap is refused.
  const Value bytes = std::vector<std::uint8_t>(Codec::kMaxDecodedBytes + 1, 7);
  EXPECT_FALSE(Codec::Decode(Codec::Encode(bytes)));
}

// What a relay hands on unread is checked, and charged, as a decoded argument would be, and it
// goes on byte for byte.
TEST(Codec, AnArgumentKeptInItsBytesIsCheckedAsDecodedAndHandedOnWhole) {
  using realtime::WireMessage;
  const ValueArray kinds = {
      Value(), true, std::uint8_t{200}, std::int32_t{-7}, std::int32_t{40000}, std::int64_t{1} << 40, 1.5f, -2.25,
      std::string("héllo"), engine::Vector2(1, 2), engine::Vector3(1, 2, 3), engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f),
      std::vector<std::uint8_t>{1, 2, 3}, std::vector<std::int32_t>{-1, 70000}, std::vector<float>{0.25f},
      ValueDict{{"p3", "Name"}, {std::uint8_t{9}, ValueArray{1, "x"}}}};
  struct Case {
    std::string name;
    std::vector<std::uint8_t> content;
    bool good;
  };
  std::vector<Case> cases;
  for (std::size_t i = 0; i < kinds.size(); ++i) cases.push_back({"kind " + std::to_string(i), Codec::Encode(kinds[i]), true});
  const auto all = Codec::Encode(Value(kinds));
  cases.push_back({"all kinds", all, true});
  // Cut short, the rest of the message is read from the wrong place: both readers must go astray alike.
  for (std::size_t cut = 1; cut < all.size(); cut += 3) {
    cases.push_back({"cut at " + std::to_string(cut), {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut)}, false});
  }
  cases.push_back({"unknown tag", {0xEE}, false});
  cases.push_back({"string longer than input", {9, 0x7f, 'a'}, false});
  cases.push_back({"huge array length", {16, 0xff, 0xff, 0xff, 0xff, 0x0f}, false});
  std::vector<std::uint8_t> deep;
  // One level fewer than in RejectsMalformedInput, because the message's own argument array adds
  // the missing one.
  for (int i = 0; i <= Codec::kMaxDepth; ++i) deep.insert(deep.end(), {16, 1});
  deep.push_back(0);
  cases.push_back({"too deep", deep, false});
  // The count is 8 << 21, or 16777216, matching the 16 << 20 zero bytes appended next.
  std::vector<std::uint8_t> nulls = {16, 0x80, 0x80, 0x80, 0x08};  // 16 M nulls, more than the cap once decoded
  nulls.resize(nulls.size() + (16u << 20), 0);
  cases.push_back({"too large once decoded", nulls, false});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(realtime::Op::RaiseEvent)};
    // The null at index 1 only holds the place where the content bytes go. The arguments on either
    // side show that reading resumes at the right byte after it.
    Codec::EncodeArray(ValueArray{std::uint8_t{7}, Value(), true}, 1, c.content, bytes);
    const auto decoded = WireMessage::Decode(bytes);
    const auto kept = WireMessage::DecodeKeeping(bytes, 1);
    ASSERT_EQ(decoded.has_value(), kept.has_value());
    if (!c.good) {
      EXPECT_FALSE(kept.has_value()) << "a cut that still parses would be a fault of the case";
      continue;
    }
    ASSERT_TRUE(kept && kept->encoded);
    EXPECT_TRUE(std::equal(kept->encoded->bytes.begin(), kept->encoded->bytes.end(), c.content.begin(), c.content.end()));
    // The kept argument reads as null here; its real content is found only in encoded.
    EXPECT_EQ(*kept->At(1), Value());
    EXPECT_EQ(*kept->Get<std::uint8_t>(0), 7);
    EXPECT_EQ(*kept->Get<bool>(2), true);
    // Among the good cases this is true only for "all kinds"; typed vectors and the dictionary are
    // not a ValueArray.
    EXPECT_EQ(kept->HoldsArray(1), decoded->Get<ValueArray>(1) != nullptr);
    EXPECT_EQ(kept->Encode(), bytes);
  }
}
