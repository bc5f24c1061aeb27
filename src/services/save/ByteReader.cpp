#include "services/save/ByteReader.h"

#include <limits>
#include <string_view>

#include "services/save/SaveError.h"

namespace services {

namespace {

// How a UTF-8 sequence goes on after its lead byte: how many bytes follow, and the range the
// first of them must lie in (so that no overlong form, surrogate or code point past U+10FFFF
// passes). No bytes follow an ASCII lead; -1 is a byte that cannot start a sequence.
struct Utf8Lead {
  int following;
  unsigned char low = 0x80, high = 0xBF;
};

Utf8Lead utf8Lead(unsigned char lead) {
  if (lead < 0x80) return {0};
  if (lead >= 0xC2 && lead <= 0xDF) return {1};
  if (lead == 0xE0) return {2, 0xA0, 0xBF};
  if (lead == 0xED) return {2, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {2};
  if (lead == 0xF0) return {3, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {3};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  return {-1};
}

// The format's own runtime refuses ill-formed UTF-8, so we never keep it either.
bool isUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    Utf8Lead lead = utf8Lead(static_cast<unsigned char>(text[i]));
    if (lead.following < 0) return false;
    auto following = static_cast<std::size_t>(lead.following);
    if (text.size() - i - 1 < following) return false;
    for (std::size_t k = 1; k <= following; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      unsigned char low = k == 1 ? lead.low : 0x80, high = k == 1 ? lead.high : 0xBF;
      if (next < low || next > high) return false;
    }
    i += following + 1;
  }
  return true;
}

}  // namespace

void ByteReader::fail(const std::string& what) const {
  throw SaveFormatError("at byte " + std::to_string(offset_) + ": " + what);
}

void ByteReader::need(std::size_t count, const char* what) const {
  if (remaining() < count) fail(std::string("the file ends inside ") + what);
}

std::uint8_t ByteReader::peek() const {
  need(1, "a record");
  return bytes_[offset_];
}

std::uint8_t ByteReader::u8() {
  need(1, "a byte");
  return bytes_[offset_++];
}

std::int32_t ByteReader::i32() {
  need(4, "a 32-bit number");
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes_[offset_++]} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

std::int64_t ByteReader::i64() {
  need(8, "a 64-bit number");
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= std::uint64_t{bytes_[offset_++]} << (8 * i);
  return static_cast<std::int64_t>(bits);
}

std::int32_t ByteReader::length() {
  std::uint64_t value = 0;
  for (int i = 0; i < 5; ++i) {
    need(1, "a string length");
    std::uint8_t byte = bytes_[offset_++];
    value |= std::uint64_t{byte & 0x7Fu} << (7 * i);
    if ((byte & 0x80) == 0) {
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        fail("a string length is out of range");
      return static_cast<std::int32_t>(value);
    }
  }
  fail("a string length runs over 5 bytes");
}

std::string ByteReader::string() {
  std::int32_t count = length();
  if (remaining() < static_cast<std::size_t>(count))
    fail("a string of " + std::to_string(count) + " bytes runs past the end of the file");
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_),
                   static_cast<std::size_t>(count));
  if (!isUtf8(text)) fail("a string is not valid UTF-8");
  offset_ += static_cast<std::size_t>(count);
  return text;
}

}  // namespace services
