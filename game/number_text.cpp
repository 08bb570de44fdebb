// Reading the problem number box and writing stepped numbers back into it.
#include "game/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// Decodes one UTF-8 code point at text[i], advancing i; nothing when the
// bytes there are not a well-formed sequence.
std::optional<char32_t> decode(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1Fu, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0Fu, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07u, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3Fu);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += static_cast<std::size_t>(length);
  return cp;
}

bool isBlank(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u3000'; }

// The ASCII character that a full-width form stands for, or the code point itself.
char32_t narrow(char32_t cp) {
  if (cp >= U'\uFF10' && cp <= U'\uFF19') return U'0' + (cp - U'\uFF10');
  switch (cp) {
    case U'\uFF0B': return U'+';
    case U'\uFF0D':
    case U'\u2212': return U'-';
    case U'\uFF0E': return U'.';
    case U'\uFF45': return U'e';
    case U'\uFF25': return U'E';
    default: return cp;
  }
}

}  // namespace

std::optional<std::string> normalizeNumberText(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  std::size_t pendingBlanks = 0;  // blanks inside the text are kept, trailing ones dropped
  while (i < text.size()) {
    const std::optional<char32_t> cp = decode(text, i);
    if (!cp) return std::nullopt;
    if (isBlank(*cp)) {
      if (!out.empty()) ++pendingBlanks;
      continue;
    }
    out.append(pendingBlanks, ' ');
    pendingBlanks = 0;
    const char32_t c = narrow(*cp);
    // Any other non-ASCII character spells no number; keep a marker so the
    // text is rejected by the readers below.
    out.push_back(c < 0x80 ? static_cast<char>(c) : '\x7F');
  }
  return out;
}

std::optional<int> problemNumberOf(std::string_view text) {
  const std::optional<std::string> s = normalizeNumberText(text);
  if (!s || s->empty()) return std::nullopt;
  int value = 0;
  for (const char c : *s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 300) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return value;
}

double stepNumberOf(std::string_view text) {
  const std::optional<std::string> s = normalizeNumberText(text);
  if (!s || s->empty()) return 0.0;
  const char* first = s->data();
  const char* const last = s->data() + s->size();
  bool negative = false;
  if (*first == '+' || *first == '-') {
    negative = *first == '-';
    ++first;
  }
  // Only digits or a point may open the number: this keeps out inf and nan,
  // and a second sign.
  if (first == last || !((*first >= '0' && *first <= '9') || *first == '.')) return 0.0;
  double value = 0.0;
  const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != last || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}

std::string shortestText(double value) {
  // Whole numbers that a double holds exactly are written out in digits
  // ("100000", not "1e+05"); anything else in its shortest form.
  std::array<char, 400> buffer{};
  const bool digits = std::trunc(value) == value && std::fabs(value) < 1e15;
  const std::to_chars_result r =
      digits ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
             : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), r.ptr);
}
