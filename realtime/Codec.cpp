/*
 * Turns engine::Value trees into bytes and back. Each value is a tag byte followed by its payload:
 * fixed-size numbers in little-endian order, or a variable-length count and then the elements.
 * Writer and Reader mirror each other case by case, so a change to one needs the same change in
 * the other, and in Skip, which walks the same format without building values. The Codec functions
 * make a new Writer or Reader for each call, so the limits on depth and memory apply to one
 * message at a time.
 */
#include "realtime/Codec.h"

#include <bit>
#include <cstring>

namespace realtime {
namespace {

using engine::Value;
using engine::ValueKind;

// These numbers are the wire format, from kNull as 0 to kDict as 17. Inserting or reordering a tag
// changes the meaning of bytes for a peer built with the old order.
enum Tag : std::uint8_t {
  kNull, kFalse, kTrue, kByte, kShort, kInt, kLong, kFloat, kDouble, kString, kVector2, kVector3,
  kQuaternion, kByteArray, kIntArray, kFloatArray, kArray, kDict, kTagCount
};

// Appends to the caller's vector and leaves what it already holds. Depth and total size are
// checked by the Reader alone.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void U8(std::uint8_t v) { out_.push_back(v); }
  template <class T>
  void Fixed(T v) {
    // Low byte first on any machine: the 16-bit 300 (0x012C) goes out as 2C 01.
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
      for (std::size_t i = sizeof(T); i-- > 0;) out_.push_back(raw[i]);
    } else {
      out_.insert(out_.end(), raw, raw + sizeof(T));
    }
  }
  void Size(std::size_t n) {
    // unsigned LEB128
    do {
      // Seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes
      // AC 02. The loop runs at least once, so 0 takes one byte.
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      U8(n ? (b | 0x80) : b);
    } while (n);
  }
  // The default encodedAt matches no index, so each item is written normally. Otherwise encoded
  // must hold exactly one complete value, because it is copied unchecked and the count still
  // includes its slot; items[encodedAt] itself is ignored.
  void Array(std::span<const Value> items, std::size_t encodedAt = SIZE_MAX, std::span<const std::uint8_t> encoded = {}) {
    U8(kArray);
    Size(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i == encodedAt) {
        out_.insert(out_.end(), encoded.begin(), encoded.end());
      } else {
        Write(items[i]);
      }
    }
  }
  // Recurses through arrays and dictionaries. kind() has chosen the case, so as() is dereferenced
  // without a null test.
  void Write(const Value& v) {
    switch (v.kind()) {
      case ValueKind::Null: U8(kNull); break;
      case ValueKind::Bool: U8(*v.as<bool>() ? kTrue : kFalse); break;
      case ValueKind::Byte: U8(kByte); U8(*v.as<std::uint8_t>()); break;
      case ValueKind::Int: {
        const std::int32_t i = *v.as<std::int32_t>();
        // 300 takes three bytes with its tag, 40000 takes five. The Reader widens a short back to
        // Int, so the kind survives; a Long is never narrowed, as it would come back as an Int.
        if (i >= INT16_MIN && i <= INT16_MAX) {
          U8(kShort);
          Fixed(static_cast<std::int16_t>(i));
        } else {
          U8(kInt);
          Fixed(i);
        }
        break;
      }
      case ValueKind::Long: U8(kLong); Fixed(*v.as<std::int64_t>()); break;
      case ValueKind::Float: U8(kFloat); Fixed(*v.as<float>()); break;
      case ValueKind::Double: U8(kDouble); Fixed(*v.as<double>()); break;
      case ValueKind::String: {
        const auto& s = *v.as<std::string>();
        U8(kString);
        Size(s.size());
        out_.insert(out_.end(), s.begin(), s.end());
        break;
      }
      case ValueKind::Vector2: {
        const auto& p = *v.as<engine::Vector2>();
        U8(kVector2); Fixed(p.x); Fixed(p.y);
        break;
      }
      case ValueKind::Vector3: {
        const auto& p = *v.as<engine::Vector3>();
        U8(kVector3); Fixed(p.x); Fixed(p.y); Fixed(p.z);
        break;
      }
      case ValueKind::Quaternion: {
        const auto& q = *v.as<engine::Quaternion>();
        // w goes first, and the Reader takes the parts in this same order.
        U8(kQuaternion); Fixed(q.w); Fixed(q.x); Fixed(q.y); Fixed(q.z);
        break;
      }
      case ValueKind::ByteArray: {
        const auto& a = *v.as<std::vector<std::uint8_t>>();
        U8(kByteArray); Size(a.size());
        out_.insert(out_.end(), a.begin(), a.end());
        break;
      }
      case ValueKind::IntArray: {
        const auto& a = *v.as<std::vector<std::int32_t>>();
        U8(kIntArray); Size(a.size());
        // Elements keep their full four bytes even when small, which lets the Reader check the
        // count against the bytes left.
        for (auto i : a) Fixed(i);
        break;
      }
      case ValueKind::FloatArray: {
        const auto& a = *v.as<std::vector<float>>();
        U8(kFloatArray); Size(a.size());
        for (auto f : a) Fixed(f);
        break;
      }
      case ValueKind::Array: Array(*v.as<engine::ValueArray>()); break;
      case ValueKind::Dict: {
        const auto& d = *v.as<engine::ValueDict>();
        // The size counts pairs, not values; each key is directly followed by its value.
        U8(kDict); Size(d.size());
        for (const auto& [k, e] : d) {
          Write(k);
          Write(e);
        }
        break;
      }
    }
  }

 private:
  std::vector<std::uint8_t>& out_;
};

// Walks the input once from front to back. pos_ never passes the end of in_, and both the bounds
// checks and the position in error messages depend on that.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> in, std::string* error) : in_(in), error_(error) {}
  bool failed() const { return failed_; }
  bool atEnd() const { return pos_ == in_.size(); }
  std::size_t pos() const { return pos_; }

  // Returns false so that callers can return it directly. Only the first reason is stored, with
  // the position where it arose; error may be null.
  bool Fail(const char* why) {
    if (!failed_ && error_) *error_ = std::string(why) + " at byte " + std::to_string(pos_);
    failed_ = true;
    return false;
  }
  // Compares with what is left instead of adding n to pos_, which could overflow for a huge n.
  bool Need(std::size_t n) { return in_.size() - pos_ >= n || Fail("truncated input"); }
  template <class T>
  bool Fixed(T& v) {
    if (!Need(sizeof(T))) return false;
    std::uint8_t raw[sizeof(T)];
    if constexpr (std::endian::native == std::endian::big) {
      for (std::size_t i = 0; i < sizeof(T); ++i) raw[sizeof(T) - 1 - i] = in_[pos_ + i];
    } else {
      std::memcpy(raw, in_.data() + pos_, sizeof(T));
    }
    std::memcpy(&v, raw, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }
  // A count of elements of at least minBytes each that must fit in what is left.
  bool Size(std::size_t& n, std::size_t minBytes) {
    n = 0;
    for (int shift = 0;; shift += 7) {
      // Allows five bytes at most, so endless continuation bytes cannot push the shift past the
      // width of n. AC 02 reads as 44 + (2 << 7) = 300.
      if (shift > 28) return Fail("length too long");
      if (!Need(1)) return false;
      const std::uint8_t b = in_[pos_++];
      n |= static_cast<std::size_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    // Dividing avoids the overflow of n * minBytes: with 10 bytes left and 4 per element, 2 pass
    // and 3 fail. After success, callers may read n * minBytes bytes without another check.
    if (n > (in_.size() - pos_) / minBytes) return Fail("length beyond the input");
    return true;
  }
  // Charged before each allocation, so a refused message allocates no more than the cap.
  bool Spend(std::size_t count, std::size_t each) {
    // spent_ never exceeds the cap, so the subtraction cannot wrap. The sum runs over the whole
    // message and nothing is given back: with nothing spent, 4194304 elements of 4 bytes just fit.
    if (count > (Codec::kMaxDecodedBytes - spent_) / each) return Fail("message too large to decode");
    spent_ += count * each;
    return true;
  }
  template <class T>
  bool FixedArray(std::vector<T>& out) {
    std::size_t n;
    if (!Size(n, sizeof(T)) || !Spend(n, sizeof(T))) return false;
    out.resize(n);
    // The results can be ignored because Size has already found room for all n elements.
    for (auto& e : out) Fixed(e);
    return true;
  }

  // The outermost value has depth 0 and depth 32 is still accepted, which bounds the recursion on
  // hostile nesting. v is assigned only once its value has been read whole.
  bool Read(Value& v, int depth) {
    if (depth > Codec::kMaxDepth) return Fail("nested too deep");
    if (!Need(1)) return false;
    const std::uint8_t tag = in_[pos_++];
    switch (tag) {
      case kNull: v = Value(); return true;
      case kFalse: v = Value(false); return true;
      case kTrue: v = Value(true); return true;
      case kByte: {
        std::uint8_t b;
        if (!Fixed(b)) return false;
        v = Value(b);
        return true;
      }
      case kShort: {
        std::int16_t s;
        if (!Fixed(s)) return false;
        // Widened so that the value comes back as the Int that was encoded.
        v = Value(static_cast<std::int32_t>(s));
        return true;
      }
      case kInt: return Scalar<std::int32_t>(v);
      case kLong: return Scalar<std::int64_t>(v);
      case kFloat: return Scalar<float>(v);
      case kDouble: return Scalar<double>(v);
      case kString: {
        std::size_t n;
        if (!Size(n, 1) || !Spend(n, 1)) return false;
        // Size has checked that n bytes remain, so the copy needs no check of its own. The bytes
        // are taken as they are, zeros included.
        v = Value(std::string(reinterpret_cast<const char*>(in_.data() + pos_), n));
        pos_ += n;
        return true;
      }
      case kVector2: {
        engine::Vector2 p;
        if (!Fixed(p.x) || !Fixed(p.y)) return false;
        v = Value(p);
        return true;
      }
      case kVector3: {
        engine::Vector3 p;
        if (!Fixed(p.x) || !Fixed(p.y) || !Fixed(p.z)) return false;
        v = Value(p);
        return true;
      }
      case kQuaternion: {
        engine::Quaternion q;
        if (!Fixed(q.w) || !Fixed(q.x) || !Fixed(q.y) || !Fixed(q.z)) return false;
        v = Value(q);
        return true;
      }
      case kByteArray: return Array<std::uint8_t>(v);
      case kIntArray: return Array<std::int32_t>(v);
      case kFloatArray: return Array<float>(v);
      case kArray: {
        std::size_t n;
        // The smallest item is a lone tag, hence 1 byte on the wire, but each is charged as a
        // whole Value in memory.
        if (!Size(n, 1) || !Spend(n, sizeof(Value))) return false;
        engine::ValueArray a(n);
        for (auto& e : a) {
          if (!Read(e, depth + 1)) return false;
        }
        v = Value(std::move(a));
        return true;
      }
      case kDict: {
        std::size_t n;
        // A pair needs at least two bytes, one tag for the key and one for the value.
        if (!Size(n, 2) || !Spend(n, sizeof(engine::ValueDict::value_type))) return false;
        engine::ValueDict d(n);
        for (auto& [k, e] : d) {
          if (!Read(k, depth + 1) || !Read(e, depth + 1)) return false;
        }
        v = Value(std::move(d));
        return true;
      }
      // Steps back so that the error names the position of the tag itself.
      default: --pos_; return Fail("unknown type tag");
    }
  }

  // Checks a value as Read does, charging the same, but builds nothing.
  bool Skip(int depth) {
    // Each size and charge here must equal the one in Read; otherwise a message could pass or fail
    // depending on which item is kept.
    if (depth > Codec::kMaxDepth) return Fail("nested too deep");
    if (!Need(1)) return false;
    std::size_t n;
    switch (in_[pos_++]) {
      case kNull:
      case kFalse:
      case kTrue: return true;
      case kByte: return Advance(1);
      case kShort: return Advance(2);
      case kInt:
      case kFloat: return Advance(4);
      case kLong:
      case kDouble:
      case kVector2: return Advance(8);
      case kVector3: return Advance(12);
      case kQuaternion: return Advance(16);
      case kString:
      // Size comes first as it sets n, then the charge, then the move past the payload.
      case kByteArray: return Size(n, 1) && Spend(n, 1) && Advance(n);
      case kIntArray:
      case kFloatArray: return Size(n, 4) && Spend(n, 4) && Advance(n * 4);
      case kArray:
        if (!Size(n, 1) || !Spend(n, sizeof(Value))) return false;
        for (std::size_t i = 0; i < n; ++i) {
          if (!Skip(depth + 1)) return false;
        }
        return true;
      case kDict:
        if (!Size(n, 2) || !Spend(n, sizeof(engine::ValueDict::value_type))) return false;
        // Each pair is two values in a row, so 3 pairs mean 6 skips.
        for (std::size_t i = 0; i < 2 * n; ++i) {
          if (!Skip(depth + 1)) return false;
        }
        return true;
      default: --pos_; return Fail("unknown type tag");
    }
  }
  // An array as Read makes it, but the item at keptAt checked and left in its bytes (null in items).
  bool ArrayKeeping(engine::ValueArray& items, std::size_t keptAt, std::span<const std::uint8_t>& kept) {
    if (!Need(1)) return false;
    // The tag is looked at before pos_ moves, so the error points at it.
    if (in_[pos_] != kArray) return Fail("not an array");
    ++pos_;
    std::size_t n;
    if (!Size(n, 1) || !Spend(n, sizeof(Value))) return false;
    items.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t start = pos_;
      // Items start at depth 1, as they do when Read enters an outer array at 0. The kept item
      // stays the null that resize made.
      if (i == keptAt ? !Skip(1) : !Read(items[i], 1)) return false;
      // The span includes the item's tag, so it can go straight to EncodeArray as encoded. It is a
      // view into the input, not a copy.
      if (i == keptAt) kept = in_.subspan(start, pos_ - start);
    }
    return true;
  }

 private:
  bool Advance(std::size_t n) {
    if (!Need(n)) return false;
    pos_ += n;
    return true;
  }
  template <class T>
  bool Scalar(Value& v) {
    // T decides the kind of the resulting Value, so it must be the exact type the tag stands for.
    T t;
    if (!Fixed(t)) return false;
    v = Value(t);
    return true;
  }
  template <class T>
  bool Array(Value& v) {
    std::vector<T> a;
    if (!FixedArray(a)) return false;
    v = Value(std::move(a));
    return true;
  }

  std::span<const std::uint8_t> in_;
  std::string* error_;
  std::size_t pos_ = 0;
  // Bytes charged so far by Spend, for values built and skipped alike.
  std::size_t spent_ = 0;
  bool failed_ = false;
};

}  // namespace

void Codec::Encode(const Value& value, std::vector<std::uint8_t>& out) { Writer(out).Write(value); }

void Codec::EncodeArray(std::span<const Value> items, std::vector<std::uint8_t>& out) { Writer(out).Array(items); }

void Codec::EncodeArray(std::span<const Value> items, std::size_t encodedAt, std::span<const std::uint8_t> encoded,
                        std::vector<std::uint8_t>& out) {
  Writer(out).Array(items, encodedAt, encoded);
}

// kept must not be null. It is set only on success and points into bytes, so it is valid only as
// long as they are.
std::optional<engine::ValueArray> Codec::DecodeArray(std::span<const std::uint8_t> bytes, std::size_t keptAt,
                                                     std::span<const std::uint8_t>* kept, std::string* error) {
  Reader reader(bytes, error);
  engine::ValueArray items;
  std::span<const std::uint8_t> at;
  if (!reader.ArrayKeeping(items, keptAt, at)) return std::nullopt;
  // Input must end with the array; extra bytes refuse the whole message, even though the items
  // were read.
  if (!reader.atEnd()) {
    reader.Fail("bytes left over");
    return std::nullopt;
  }
  *kept = at;
  return items;
}

// Looks at the first byte only; the rest may still fail to decode.
bool Codec::IsArray(std::span<const std::uint8_t> encoded) { return !encoded.empty() && encoded[0] == kArray; }

std::vector<std::uint8_t> Codec::Encode(const Value& value) {
  std::vector<std::uint8_t> out;
  Encode(value, out);
  return out;
}

std::optional<Value> Codec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  Reader reader(bytes, error);
  Value v;
  // Starting at depth 0 makes the outermost value count as the first level.
  if (!reader.Read(v, 0)) return std::nullopt;
  if (!reader.atEnd()) {
    reader.Fail("bytes left over");
    return std::nullopt;
  }
  return v;
}

}  // namespace realtime
