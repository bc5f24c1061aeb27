/*
 * Changes the case of text in a single pass. appendUpper walks a byte range, using decode to read
 * a sequence, upperCodePoint to map it and encode to write it when it differs. upperCase hands it
 * the whole string, upperCaseRichText only the stretches outside tags.
 */
#include "engine/base/TextCase.h"

#include <cstdint>

namespace engine {

namespace {
char32_t upperCodePoint(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // 0xF7 is the division sign, which has no case; é (0xE9) becomes É (0xC9).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs an upper-case letter with the lower-case one that follows it.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
  // Here the upper-case letter is the odd one: 0x17E becomes 0x17D, and 0x17D stays.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  return c;
}

// Length of the well-formed UTF-8 sequence at text[i] (with its code point), or 0.
std::size_t decode(const std::string& text, std::size_t i, char32_t& codePoint) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t lead = byte(i);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                       : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  // The mask keeps the lead byte's payload bits: for length 2 it is 0x1F, so 0xC3 gives 3 and a
  // following 0xA9 makes 0xE9.
  codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
  }
  return length;
}

// Three bytes are enough, as upperCodePoint changes nothing above 0x17E.
void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// decode may read up to the end of the text, not just to end. No sequence straddles end, since
// callers pass the text's size or the place of a '<', which is no continuation byte.
void appendUpper(const std::string& text, std::size_t begin, std::size_t end, std::string& out) {
  for (std::size_t i = begin; i < end;) {
    char32_t c = 0;
    std::size_t length = decode(text, i, c);
    char32_t upper = length ? upperCodePoint(c) : c;
    if (length == 0 || upper == c) {
      // Unchanged characters (and stray bytes) are copied byte for byte.
      std::size_t n = length ? length : 1;
      out.append(text, i, n);
      i += n;
    } else {
      encode(upper, out);
      i += length;
    }
  }
}
}  // namespace

std::string upperCase(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  appendUpper(text, 0, text.size(), out);
  return out;
}

std::string upperCaseRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('<', i);
    std::size_t close = open == std::string::npos ? std::string::npos : text.find('>', open);
    // A '<' without a later '>' is no tag, so the rest is upper-cased as plain text.
    if (close == std::string::npos) break;
    appendUpper(text, i, open, out);
    out.append(text, open, close + 1 - open);
    i = close + 1;
  }
  appendUpper(text, i, text.size(), out);
  return out;
}

std::string lowerCaseAscii(const std::string& text) {
  std::string lower = text;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace engine
