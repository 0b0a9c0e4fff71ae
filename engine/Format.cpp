/*
 * Turns numbers and composite format strings into text, and parses text back into numbers.
 * FormatArg::AppendTo picks a path by the argument's kind, and most numeric formats first become a
 * DecimalDigits, which is rounded and only then written, because a carry can move the decimal
 * point. ParseStandardFormat decides between the letter formats of AppendStandard and the picture
 * formats of AppendCustom. FormatComposite splits its string into literals and items and sends
 * each item through AppendTo. Writers append to the caller's string and throw
 * std::invalid_argument on a bad format, while the TryParse functions return false on bad text.
 */
#include "engine/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/Utf16.h"

namespace engine {
namespace {

// A number as decimal digits: value = 0.d1d2d3... * 10^scale. Zero has no digits.
struct DecimalDigits {
  std::string digits;  // no leading or trailing zeros
  // Where the decimal point sits relative to the digits: 12.5 is "125" with scale 2, 1200 is "12"
  // with scale 4 and 0.05 is "5" with scale -1. Zero must have scale 0 when it reaches the
  // writers, or they would print extra zeros.
  int scale = 0;
  bool negative = false;
  bool floating = false;  // only floating-point values keep a negative zero
};

// Seventeen significant digits tell any two doubles apart, and nine any two floats. AppendFloating
// uses these as the least precision of the general format, so they settle when it turns to an
// exponent.
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatRoundTripDigits = 9;
// The significant digits a custom format gets to see. At 15 digits the double sum 0.1 + 0.2 is
// plain 0.3, without its binary tail.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030 in UTF-8

[[noreturn]] void ThrowBadFormat(std::string_view format, std::string_view why) {
  throw std::invalid_argument("bad number format \"" + std::string(format) +
                              "\": " + std::string(why));
}

// Plain range checks do not depend on the locale and accept negative char values, which UTF-8
// bytes can be and which std::isdigit must not be given.
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToAsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Keeps the first pos digits, rounding half away from zero on the digits held. Trailing zeros go;
// a value that rounds to nothing becomes zero (an integer loses its sign then).
void RoundDigits(DecimalDigits& n, int pos) {
  const int size = static_cast<int>(n.digits.size());
  // pos may lie outside the digits. Past the end there is nothing to round. Below zero the value
  // is under a tenth of the last kept place, so it must vanish without a look at its first digit:
  // 0.0009 to two decimals has scale -3 and pos -1, and the 9 must not round up.
  int i = std::clamp(pos, 0, size);
  if (i == pos && i < size && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    // The carry has stepped back over any nines. "1999" cut to three digits stops at the 1 and
    // becomes "2", and the scale stays as it was.
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      // Every kept digit was a nine, or none was kept, so the value becomes a 1 one place higher:
      // 9.996 to three digits goes from "9996" with scale 1 to "1" with scale 2, which is 10.
      ++n.scale;
      n.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  // A floating value keeps its sign here, so -0.001 with F2 prints "-0.00". The scale reset keeps
  // the rule that zero has scale 0.
  if (i == 0) {
    if (!n.floating) n.negative = false;
    n.scale = 0;
  }
  n.digits.resize(i);
}

// The scale needs no change, since it counts from the front of the digits.
void TrimTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

DecimalDigits IntegerDigits(bool negative, uint64_t magnitude) {
  DecimalDigits n;
  n.negative = negative;
  if (magnitude != 0) {
    n.digits = std::to_string(magnitude);
    // Taken before the trim, so that 1200 becomes "12" and still has scale 4.
    n.scale = static_cast<int>(n.digits.size());
    TrimTrailingZeros(n.digits);
  }
  return n;
}

// Every digit of the binary value, for rounding on its true decimal expansion.
DecimalDigits ExactDigits(double value) {
  DecimalDigits n;
  n.floating = true;
  n.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  // Zero leaves early, with its sign kept: the search for a first nonzero digit below would find
  // none.
  if (magnitude == 0) return n;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  // frexp gives a fraction from 0.5 up to 1, and a double has at most 53 significant bits, so the
  // scaled fraction is a whole number and the cast loses nothing.
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  // magnitude = mantissa * 2^(exponent - 53): that many binary places give as many decimal ones.
  const int binaryPlaces = 53 - exponent - std::countr_zero(mantissa);
  // 0.375 is 0.75 * 2^-1, so its mantissa is 3 * 2^51 and the places are 53 + 1 - 51 = 3, just
  // what 0.375 needs. Large whole numbers give a negative count and need no decimals.
  const int decimalPlaces = std::max(binaryPlaces, 0);
  std::array<char, 1600> buffer;  // 309 integer digits, or up to 1074 decimal places
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::fixed, decimalPlaces);
  const std::string_view text(buffer.data(), written.ptr - buffer.data());
  const size_t point = text.find('.');
  const std::string_view integerPart = text.substr(0, point);
  n.digits.assign(integerPart);
  if (point != std::string_view::npos) n.digits.append(text.substr(point + 1));
  n.scale = static_cast<int>(integerPart.size());
  // Leading zeros are dropped and the scale falls by as many: 0.05 is read as "005..." with scale
  // 1, loses two zeros and ends with scale -1.
  const size_t firstNonZero = n.digits.find_first_not_of('0');
  n.digits.erase(0, firstNonZero);
  n.scale -= static_cast<int>(firstNonZero);
  TrimTrailingZeros(n.digits);
  return n;
}

// The fewest digits that read back as the same value, in the value's own precision.
DecimalDigits ShortestDigits(double value, bool single) {
  DecimalDigits n;
  n.floating = true;
  n.negative = std::signbit(value);
  if (value == 0) return n;
  std::array<char, 64> buffer;
  // A float must go through the float overload. Widened to double, 0.1f would need the digits
  // 0.10000000149011612 to read back.
  const auto written =
      single ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                             static_cast<float>(std::fabs(value)), std::chars_format::scientific)
             : std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                             std::chars_format::scientific);
  const std::string_view text(buffer.data(), written.ptr - buffer.data());
  const size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') n.digits += c;
  int exponent = 0;
  // from_chars accepts a minus but no plus, so a plus has to be stepped over.
  const std::string_view exponentText = text.substr(e + 1);
  std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  // Scientific text has one digit before the point, while the scale counts from in front of the
  // first digit: 1.25e+02 gives "125" with scale 3.
  n.scale = exponent + 1;
  TrimTrailingZeros(n.digits);
  return n;
}

// Past the stored digits this gives the zeros that were trimmed and leaves the cursor alone, so
// callers can still compare the cursor with the size to see whether real digits remain.
char DigitAt(const DecimalDigits& n, size_t& cursor) {
  return cursor < n.digits.size() ? n.digits[cursor++] : '0';
}

void AppendExponent(std::string& out, int value, char letter, int minDigits, bool positiveSign) {
  out += letter;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  const std::string text = std::to_string(value);
  // The zeros go between the sign and the digits: -5 with three digits gives "E-005".
  if (static_cast<int>(text.size()) < minDigits) out.append(minDigits - text.size(), '0');
  out += text;
}

void AppendGrouped(std::string& out, std::string_view integerDigits) {
  for (size_t i = 0; i < integerDigits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one with six
    // left and one with three left.
    if (i > 0 && (integerDigits.size() - i) % 3 == 0) out += ',';
    out += integerDigits[i];
  }
}

// [integer part].[decimals], the integer part padded with zeros past the digits held.
void AppendFixed(std::string& out, const DecimalDigits& n, int decimals, bool grouped) {
  // The digits must already be rounded to the decimals asked for, since whatever lies past them is
  // simply not written.
  size_t cursor = 0;
  int digitPos = n.scale;
  if (digitPos > 0) {
    std::string integerDigits;
    for (; digitPos > 0; --digitPos) integerDigits += DigitAt(n, cursor);
    if (grouped)
      AppendGrouped(out, integerDigits);
    else
      out += integerDigits;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // A negative position is the count of zeros between the point and the first digit. 0.05 with
    // three decimals writes one zero, then 5, then a padding 0. The minimum stops those zeros from
    // running past the decimals asked for.
    if (digitPos < 0) {
      const int zeros = std::min(-digitPos, decimals);
      out.append(zeros, '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += DigitAt(n, cursor);
  }
}

void AppendScientific(std::string& out, const DecimalDigits& n, int digitCount, char letter) {
  size_t cursor = 0;
  out += DigitAt(n, cursor);
  if (digitCount != 1) out += '.';
  while (--digitCount > 0) out += DigitAt(n, cursor);
  // One digit stands before the point, so the exponent is one less than the scale: 1234.5 with E2
  // has scale 4 and prints "1.23E+003". Zero has scale 0 and would otherwise show -1.
  AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, letter, 3, true);
}

// Plain digits, or d.dddE+XX when the point falls past maxDigits or more than three places left.
void AppendGeneral(std::string& out, const DecimalDigits& n, int maxDigits, char letter) {
  int digitPos = n.scale;
  // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes "1E-05".
  const bool scientific = digitPos > maxDigits || digitPos < -3;
  if (scientific) digitPos = 1;
  size_t cursor = 0;
  if (digitPos > 0) {
    for (; digitPos > 0; --digitPos) out += DigitAt(n, cursor);
  } else {
    out += '0';
  }
  // Whole numbers get no point. A negative position means zeros are still due before the first
  // digit.
  if (cursor < n.digits.size() || digitPos < 0) {
    out += '.';
    for (; digitPos < 0; ++digitPos) out += '0';
    out.append(n.digits, cursor);
  }
  if (scientific) AppendExponent(out, n.scale - 1, letter, 2, true);
}

// The standard formats on a number's digits; precision is -1 when the format gave none.
void AppendStandard(std::string& out, DecimalDigits& n, char letter, int precision,
                    std::string_view format) {
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      if (precision < 0) precision = 2;
      // RoundDigits counts from the first digit held, so two decimals of 1234.567 are 4 + 2 = 6
      // digits, giving "123457".
      RoundDigits(n, n.scale + precision);
      if (n.negative) out += '-';
      AppendFixed(out, n, precision, ToAsciiUpper(letter) == 'N');
      return;
    }
    case 'E':
    case 'e': {
      const int digitCount = (precision < 0 ? 6 : precision) + 1;
      RoundDigits(n, digitCount);
      if (n.negative) out += '-';
      AppendScientific(out, n, digitCount, letter);
      return;
    }
    case 'G':
    case 'g': {
      if (precision < 1) precision = static_cast<int>(n.digits.size());
      RoundDigits(n, precision);
      if (n.negative) out += '-';
      AppendGeneral(out, n, precision, letter == 'G' ? 'E' : 'e');
      return;
    }
    case 'P':
    case 'p': {
      if (precision < 0) precision = 2;
      // Moving the point two places multiplies by 100 exactly: 0.256 becomes "25.60%". For zero,
      // RoundDigits sets the scale back to 0, which keeps a second integer zero from appearing.
      n.scale += 2;
      RoundDigits(n, n.scale + precision);
      if (n.negative) out += '-';
      AppendFixed(out, n, precision, true);
      out += '%';
      return;
    }
    default:
      // AppendInteger handles D and X itself and AppendFloating turns R into G, so an integer with
      // R ends here as well.
      ThrowBadFormat(format, "unknown format specifier");
  }
}

bool IsPerMilleAt(std::string_view format, size_t pos) {
  return format.substr(pos, kPerMille.size()) == kPerMille;
}

// Where section `section` (0 positive, 1 negative, 2 zero) of a "a;b;c" format starts; a missing
// or empty section falls back to the first.
size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < format.size()) {
    const char ch = format[src++];
    if (ch == '\'' || ch == '"') {
      // Quoted text is skipped, so a semicolon inside it does not end a section.
      while (src < format.size() && format[src++] != ch) {
      }
    } else if (ch == '\\') {
      if (src < format.size()) ++src;
    } else if (ch == ';') {
      if (--section != 0) continue;
      // In "0;;z" the negative section is empty, so a negative value uses the first section and
      // zero uses "z".
      if (src < format.size() && format[src] != ';') return src;
      return 0;
    }
  }
  return 0;
}

// The custom format: '0' and '#' digit places, '.', ',' (groups, or scaling by 1000 before the
// point), '%', per mille, E0 / E+0 / E-0 exponents, quoted and \-escaped literals, sections.
void AppendCustom(std::string& out, DecimalDigits& n, std::string_view format) {
  const size_t size = format.size();
  // A negative value given its own section gets no automatic minus, so that section must write any
  // sign it wants.
  size_t section = FindSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
  bool scientific, thousandSeparators;
  // This loop only measures the section and rounds the digits; the writing comes after it. It runs
  // at most twice, because the second run starts with no digits left and so ends at the break.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = INT_MAX;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeparators = false;
    scaleAdjust = 0;
    size_t src = section;
    while (src < size && format[src] != ';') {
      const char ch = format[src++];
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          // Places are numbered from the left here. "#,##0.00" ends with firstDigit 3, decimalPos
          // 4, lastDigit 6 and digitCount 6.
          if (firstDigit == INT_MAX) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              // Commas with no place between them add up as possible scaling. Once a place
              // follows, the earlier comma can only have meant grouping.
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeparators = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < size && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < size) ++src;
          break;
        case 'E':
        case 'e':
          // An E counts as an exponent only when a zero follows, with or without a sign. Otherwise
          // it is literal text.
          if ((src < size && format[src] == '0') ||
              (src + 1 < size && (format[src] == '+' || format[src] == '-') &&
               format[src + 1] == '0')) {
            // The first step passes the sign or the first zero, so src ends after the whole
            // exponent and its zeros are not counted as digit places.
            while (++src < size && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (IsPerMilleAt(format, src - 1)) {
            scaleAdjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point scale by 1000 each: 12345678 with "0,," loses 6 from its
      // scale of 8 and prints "12".
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeparators = true;
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      // Scientific output fills every place whatever the size of the value. Otherwise the digits
      // kept are the integer digits of the value plus the decimal places of the format.
      RoundDigits(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
      if (n.digits.empty()) {
        // Rounded to zero: the zero section, if there is one, takes over.
        const size_t zeroSection = FindSection(format, 2);
        // 0.001 with "0.0;-0.0;none" rounds to zero and starts again in the last section, whose
        // places have to be measured afresh.
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!n.floating) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // Positions now count from the point: 1 is the units place, 0 the first decimal. For "#,##0.00"
  // firstDigit becomes 1 and lastDigit -2, so at least one integer digit and two decimals are
  // printed.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digitPos, adjust;
  if (scientific) {
    digitPos = decimalPos;
    adjust = 0;
  } else {
    // A positive adjust is the number of digits that exceed the integer places; a negative one is
    // the number of places to pass before the first digit. 5 in "000" gives -2 and prints "005";
    // in "##0" it prints "5".
    digitPos = std::max(n.scale, decimalPos);
    adjust = n.scale - decimalPos;
  }
  // Integer places after which a group separator follows, counted from the point, largest last.
  std::vector<int> separatorPlaces;
  if (thousandSeparators) {
    // Unused leading places are taken off, so 12 in "#,##0" counts as two digits and gets no
    // comma. 1234567 counts seven and gets places 3 and 6.
    const int totalDigits = digitPos + std::min(adjust, 0);
    const int placeCount = std::max(firstDigit, totalDigits);
    for (int place = 3; placeCount > place; place += 3) separatorPlaces.push_back(place);
  }
  auto separatorAfter = [&](int place) {
    if (!separatorPlaces.empty() && place == separatorPlaces.back() + 1) {
      out += ',';
      separatorPlaces.pop_back();
    }
  };

  // A value that rounded to zero prints no sign, negative zero included.
  if (n.negative && section == 0 && !n.digits.empty()) out += '-';
  bool decimalWritten = false;
  size_t cursor = 0;
  size_t src = section;
  while (src < size && format[src] != ';') {
    const char ch = format[src++];
    // 12345 in "0" writes 1234 here and leaves the 5 for the place itself. The point triggers this
    // too, so 12.5 in ".00" gives "12.50".
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than places: they all go before the first place.
      for (; adjust > 0; --adjust, --digitPos) {
        out += DigitAt(n, cursor);
        if (digitPos > 1) separatorAfter(digitPos);
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char digit;
        // The value has not begun at this place yet. It shows a zero only from the first '0' place
        // on, and '\0' means that nothing is written.
        if (adjust < 0) {
          ++adjust;
          digit = digitPos <= firstDigit ? '0' : '\0';
        } else if (cursor < n.digits.size()) {
          digit = n.digits[cursor++];
        } else {
          // The digits have run out. Zeros go on through the integer places and up to the last '0'
          // decimal, and a '#' beyond that stays blank.
          digit = digitPos > lastDigit ? '0' : '\0';
        }
        if (digit != '\0') {
          out += digit;
          if (digitPos > 1) separatorAfter(digitPos);
        }
        --digitPos;
        break;
      }
      case '.':
        if (digitPos != 0 || decimalWritten) break;
        // The point needs a '0' decimal or a digit still to come, so 5 in "0.##" prints "5" with
        // no point.
        if (lastDigit < 0 || (decimalPos < digitCount && cursor < n.digits.size())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < size && format[src] != ch) out += format[src++];
        if (src < size) ++src;
        break;
      case '\\':
        if (src < size) out += format[src++];
        break;
      case 'E':
      case 'e': {
        // The first exponent clears the flag below, so a later one is copied as text, together
        // with its zeros, which would otherwise be taken for digit places.
        if (!scientific) {
          out += ch;
          if (src < size && (format[src] == '+' || format[src] == '-')) out += format[src++];
          while (src < size && format[src] == '0') out += format[src++];
          break;
        }
        bool positiveSign = false;
        int zeros = 0;
        if (src < size && format[src] == '0') {
          ++zeros;
        } else if (src + 1 < size && format[src] == '+' && format[src + 1] == '0') {
          positiveSign = true;
        } else if (!(src + 1 < size && format[src] == '-' && format[src + 1] == '0')) {
          out += ch;
          break;
        }
        while (++src < size && format[src] == '0') ++zeros;
        // The places before the point use up that much of the scale: 1234.5 in "0.00E+00" has
        // scale 4 and one such place, which gives "1.23E+03".
        AppendExponent(out, n.digits.empty() ? 0 : n.scale - decimalPos, ch, std::min(zeros, 10),
                       positiveSign);
        scientific = false;
        break;
      }
      default:
        if (IsPerMilleAt(format, src - 1)) {
          out += kPerMille;
          src += kPerMille.size() - 1;
        } else {
          out += ch;
        }
        break;
    }
  }
}

struct StandardFormat {
  char letter = 'G';
  int precision = -1;
};

// A standard format is one letter and at most nine digits; anything else is a custom format.
bool ParseStandardFormat(std::string_view format, StandardFormat& parsed) {
  parsed = {};
  if (format.empty()) return true;
  // Nine digits at most keep the precision below 1000000000, so the sum below cannot overflow an
  // int.
  if (!IsAsciiLetter(format[0]) || format.size() > 10) return false;
  parsed.letter = format[0];
  // Any single letter counts as standard, so an unknown one is rejected later instead of being
  // printed as literal text.
  if (format.size() == 1) return true;
  int precision = 0;
  for (char c : format.substr(1)) {
    if (!IsAsciiDigit(c)) return false;
    precision = precision * 10 + (c - '0');
  }
  parsed.precision = precision;
  return true;
}

// The decimal formats use the sign and magnitude. X uses bits, the value cut to its type's width,
// so an 8-bit -1 prints as "FF".
void AppendInteger(std::string& out, bool negative, uint64_t magnitude, uint64_t bits,
                   std::string_view format) {
  StandardFormat parsed;
  if (!ParseStandardFormat(format, parsed)) {
    DecimalDigits n = IntegerDigits(negative, magnitude);
    AppendCustom(out, n, format);
    return;
  }
  const char upper = ToAsciiUpper(parsed.letter);
  if (upper == 'D' || (upper == 'G' && parsed.precision < 1)) {
    if (negative) out += '-';
    const std::string digits = std::to_string(magnitude);
    // The sign is already written, so the zeros follow it: -5 with D3 gives "-005". The precision
    // only pads and does not shorten a longer number.
    if (static_cast<int>(digits.size()) < parsed.precision)
      out.append(parsed.precision - digits.size(), '0');
    out += digits;
    return;
  }
  if (upper == 'X') {
    std::array<char, 16> buffer;
    auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16);
    std::string digits(buffer.data(), written.ptr);
    if (parsed.letter == 'X')
      std::transform(digits.begin(), digits.end(), digits.begin(), ToAsciiUpper);
    if (static_cast<int>(digits.size()) < parsed.precision)
      out.append(parsed.precision - digits.size(), '0');
    out += digits;
    return;
  }
  DecimalDigits n = IntegerDigits(negative, magnitude);
  AppendStandard(out, n, parsed.letter, parsed.precision, format);
}

void AppendFloating(std::string& out, double value, bool single, std::string_view format) {
  StandardFormat parsed;
  const bool standard = ParseStandardFormat(format, parsed);
  // Checked before NaN and infinity, so a wrong letter throws whatever the value is.
  if (standard && (ToAsciiUpper(parsed.letter) == 'D' || ToAsciiUpper(parsed.letter) == 'X'))
    ThrowBadFormat(format, "only integers take D and X");
  // NaN and the infinities have no decimal digits, so they must leave before ExactDigits or
  // ShortestDigits. A custom format has no effect on them.
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  if (!standard) {
    // Custom formats round what a fixed count of significant digits shows, as the original did.
    DecimalDigits n = ExactDigits(value);
    RoundDigits(n, single ? kFloatCustomDigits : kDoubleCustomDigits);
    AppendCustom(out, n, format);
    return;
  }
  char letter = parsed.letter;
  int precision = parsed.precision;
  if (letter == 'R' || letter == 'r') {
    letter = letter == 'R' ? 'G' : 'g';
    precision = -1;
  }
  if ((letter == 'G' || letter == 'g') && precision <= 0) {
    DecimalDigits n = ShortestDigits(value, single);
    const int roundTrip = single ? kFloatRoundTripDigits : kDoubleRoundTripDigits;
    // With only the digit count as precision, 100 has one digit and would print as "1E+02". The
    // higher floor keeps doubles plain up to 17 integer digits and floats up to 9.
    AppendStandard(out, n, letter, std::max(static_cast<int>(n.digits.size()), roundTrip), format);
    return;
  }
  // An explicit precision rounds the true binary value: 2.675 is stored slightly below that, so F2
  // gives "2.67".
  DecimalDigits n = ExactDigits(value);
  AppendStandard(out, n, letter, precision, format);
}

[[noreturn]] void ThrowBadComposite(std::string_view composite, size_t pos, std::string_view why) {
  throw std::invalid_argument("bad composite format \"" + std::string(composite) + "\" at " +
                              std::to_string(pos) + ": " + std::string(why));
}

// The original's limit on indices and alignments in a composite format.
constexpr int kCompositeNumberLimit = 1000000;

int ReadCompositeNumber(std::string_view s, size_t& pos) {
  int value = 0;
  while (pos < s.size() && IsAsciiDigit(s[pos])) {
    value = value * 10 + (s[pos++] - '0');
    // Checked after each digit, so the value cannot grow far enough to overflow. With no digit at
    // all the result is 0, so callers check for one first.
    if (value >= kCompositeNumberLimit) ThrowBadComposite(s, pos, "number too large");
  }
  return value;
}

void SkipSpaces(std::string_view s, size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
}

bool IsParseWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimParseWhite(std::string_view text) {
  while (!text.empty() && IsParseWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsParseWhite(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToAsciiUpper(x) == ToAsciiUpper(y);
         });
}

// [white][sign]digits[white] into a magnitude no larger than limit.
bool ParseInteger(std::string_view text, uint64_t limitPositive, uint64_t limitNegative,
                  bool& negative, uint64_t& magnitude) {
  text = TrimParseWhite(text);
  negative = false;
  magnitude = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // The two limits differ because a two's complement type reaches one further below zero than
  // above.
  const uint64_t limit = negative ? limitNegative : limitPositive;
  for (char c : text) {
    if (!IsAsciiDigit(c)) return false;
    const auto digit = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so the magnitude cannot wrap. With limit 2147483647 and 214748364
    // read so far, a 7 passes, but an 8 gives (limit - 8) / 10 = 214748363 and fails.
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

// Reads a floating-point text into a plain "[-]digits.digitsE[-]exp" for from_chars. Returns false
// when the text is not a number in the accepted form.
bool NormaliseFloatText(std::string_view text, std::string& plain, bool& negative, bool& large) {
  size_t pos = 0;
  const size_t n = text.size();
  negative = false;
  if (pos < n && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  std::string integerDigits, fractionDigits;
  bool anyDigit = false;
  while (pos < n) {
    if (IsAsciiDigit(text[pos])) {
      integerDigits += text[pos++];
      anyDigit = true;
    } else if (text[pos] == ',' && anyDigit) {
      ++pos;  // a group separator, once a digit has been seen
    } else {
      break;
    }
  }
  if (pos < n && text[pos] == '.') {
    ++pos;
    while (pos < n && IsAsciiDigit(text[pos])) {
      fractionDigits += text[pos++];
      anyDigit = true;
    }
  }
  // "5." and ".5" both count as numbers, but a lone point or sign does not.
  if (!anyDigit) return false;
  int exponent = 0;
  if (pos < n && (text[pos] == 'e' || text[pos] == 'E')) {
    size_t at = pos + 1;
    bool negativeExponent = false;
    if (at < n && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
    // An e with no digits after it leaves pos where it was, so "1e" fails the end check below.
    if (at < n && IsAsciiDigit(text[at])) {
      // Saturates far beyond any finite value, so huge exponents still give infinity or zero.
      while (at < n && IsAsciiDigit(text[at]))
        exponent = std::min(exponent * 10 + (text[at++] - '0'), 100000);
      if (negativeExponent) exponent = -exponent;
      pos = at;
    }
  }
  if (pos != n) return false;
  // Which way an out-of-range value went: where its first significant digit sits.
  const size_t firstInteger = integerDigits.find_first_not_of('0');
  if (firstInteger != std::string::npos) {
    // from_chars reports only that a value is out of range, not in which direction. For "1e400"
    // this gives 1 + 400, above zero, so the value was too large.
    large = static_cast<int>(integerDigits.size() - firstInteger) + exponent > 0;
  } else {
    const size_t firstFraction = fractionDigits.find_first_not_of('0');
    large = firstFraction != std::string::npos && exponent - static_cast<int>(firstFraction) > 0;
  }
  // from_chars takes neither a leading plus nor group commas, so the text is rebuilt: "+1,234.5"
  // becomes "1234.5e0".
  plain.clear();
  if (negative) plain += '-';
  plain += integerDigits.empty() ? "0" : integerDigits;
  if (!fractionDigits.empty()) plain += '.' + fractionDigits;
  plain += 'e' + std::to_string(exponent);
  return true;
}

template <typename T>
bool ParseFloating(std::string_view text, T& result) {
  // Set first, so the result is 0 whenever the parse fails.
  result = 0;
  const std::string_view trimmed = TrimParseWhite(text);
  std::string plain;
  bool negative = false, large = false;
  if (NormaliseFloatText(trimmed, plain, negative, large)) {
    const auto parsed = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    // Out of range still counts as success: "1e400" gives infinity and "-1e-400" gives negative
    // zero.
    if (parsed.ec == std::errc::result_out_of_range) {
      const T magnitude = large ? std::numeric_limits<T>::infinity() : T(0);
      result = negative ? -magnitude : magnitude;
    } else if (parsed.ec != std::errc()) {
      result = 0;
      return false;
    }
    return true;
  }
  // Only text that was not a number gets here. Infinity and NaN match in any letter case with an
  // optional sign, and the sign of NaN is dropped.
  std::string_view word = trimmed;
  bool negativeWord = false;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negativeWord = word[0] == '-';
    word.remove_prefix(1);
  }
  if (EqualsAsciiNoCase(word, "Infinity")) {
    result =
        negativeWord ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return true;
  }
  if (EqualsAsciiNoCase(word, "NaN")) {
    result = std::numeric_limits<T>::quiet_NaN();
    return true;
  }
  return false;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
  switch (kind_) {
    case Kind::Signed: {
      // The magnitude is negated as unsigned, since negating the lowest int64_t would overflow,
      // while the wrapped result is exactly 2^63.
      const bool negative = signed_ < 0;
      const uint64_t magnitude =
          negative ? 0 - static_cast<uint64_t>(signed_) : static_cast<uint64_t>(signed_);
      // Shifting a 64-bit value by 64 is undefined, so the full width gets its own mask. For 8
      // bits the mask is 255.
      const uint64_t mask = bits_ >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits_) - 1;
      AppendInteger(out, negative, magnitude, static_cast<uint64_t>(signed_) & mask, format);
      return;
    }
    case Kind::Unsigned:
      AppendInteger(out, false, unsigned_, unsigned_, format);
      return;
    case Kind::Float:
      AppendFloating(out, floating_, true, format);
      return;
    case Kind::Double:
      AppendFloating(out, floating_, false, format);
      return;
    // Bool, Char and Text ignore the item's format. Object hands it on to its own formatting
    // function.
    case Kind::Bool:
      out += signed_ != 0 ? "True" : "False";
      return;
    case Kind::Char:
      out += char_;
      return;
    case Kind::Text:
      out += text_;
      return;
    case Kind::Object:
      formatObject_(object_, out, format);
      return;
  }
}

std::string FormatComposite(std::string_view s, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(s.size() + 8 * args.size());
  size_t pos = 0;
  while (pos < s.size()) {
    const char ch = s[pos];
    // A brace is written by doubling it. A single closing brace outside an item is an error, not
    // literal text.
    if (ch == '}') {
      if (pos + 1 < s.size() && s[pos + 1] == '}') {
        out += '}';
        pos += 2;
        continue;
      }
      ThrowBadComposite(s, pos, "'}' without '{' (write \"}}\" for a brace)");
    }
    if (ch != '{') {
      out += ch;
      ++pos;
      continue;
    }
    if (pos + 1 < s.size() && s[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }
    ++pos;
    // No space may come before the index, though spaces are accepted after it and around the
    // alignment.
    if (pos >= s.size() || !IsAsciiDigit(s[pos]))
      ThrowBadComposite(s, pos, "an item must start with an index");
    const int index = ReadCompositeNumber(s, pos);
    SkipSpaces(s, pos);
    int width = 0;
    bool leftAligned = false;
    if (pos < s.size() && s[pos] == ',') {
      ++pos;
      SkipSpaces(s, pos);
      if (pos < s.size() && s[pos] == '-') {
        leftAligned = true;
        ++pos;
      }
      if (pos >= s.size() || !IsAsciiDigit(s[pos]))
        ThrowBadComposite(s, pos, "an alignment must be a number");
      width = ReadCompositeNumber(s, pos);
      SkipSpaces(s, pos);
    }
    std::string_view itemFormat;
    if (pos < s.size() && s[pos] == ':') {
      const size_t start = ++pos;
      // The first closing brace ends the item, so an item's format cannot contain a brace, even a
      // doubled one.
      while (pos < s.size() && s[pos] != '}') {
        if (s[pos] == '{') ThrowBadComposite(s, pos, "'{' inside an item's format");
        ++pos;
      }
      itemFormat = s.substr(start, pos - start);
    }
    if (pos >= s.size() || s[pos] != '}') ThrowBadComposite(s, pos, "unclosed item");
    ++pos;
    if (static_cast<size_t>(index) >= args.size())
      ThrowBadComposite(s, pos,
                        "index " + std::to_string(index) + " but only " +
                            std::to_string(args.size()) + " argument(s)");
    // An offset rather than a pointer, because appending the item may move the string's buffer.
    const size_t itemStart = out.size();
    args[index].AppendTo(out, itemFormat);
    // The width counts what Utf16Length returns, not bytes. "{0,5:F1}" with 2.25 writes "2.3" and
    // gets two spaces in front. An item longer than its width is left whole, as the padding is
    // then negative.
    const int padding = width - Utf16Length(std::string_view(out).substr(itemStart));
    if (padding > 0) {
      if (leftAligned)
        out.append(padding, ' ');
      else
        out.insert(itemStart, padding, ' ');
    }
  }
  return out;
}

std::string ToString(const FormatArg& value, std::string_view format) {
  std::string out;
  value.AppendTo(out, format);
  return out;
}

bool TryParseInt(std::string_view text, int32_t& result) {
  bool negative = false;
  uint64_t magnitude = 0;
  result = 0;
  if (!ParseInteger(text, INT32_MAX, uint64_t{INT32_MAX} + 1, negative, magnitude)) return false;
  // The unsigned wrap followed by the cast also yields the lowest value, whose magnitude does not
  // fit a positive int32_t.
  result = static_cast<int32_t>(negative ? 0 - magnitude : magnitude);
  return true;
}

bool TryParseLong(std::string_view text, int64_t& result) {
  bool negative = false;
  uint64_t magnitude = 0;
  result = 0;
  if (!ParseInteger(text, INT64_MAX, uint64_t{INT64_MAX} + 1, negative, magnitude)) return false;
  result = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
  return true;
}

// T is float here, so the text is rounded once, straight to float, rather than first to double.
bool TryParseFloat(std::string_view text, float& result) { return ParseFloating(text, result); }

bool TryParseDouble(std::string_view text, double& result) { return ParseFloating(text, result); }

}  // namespace engine
