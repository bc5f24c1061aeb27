#include "services/save/ByteReader.h"

#include <limits>

#include "services/save/SaveError.h"

namespace services {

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
  offset_ += static_cast<std::size_t>(count);
  return text;
}

}  // namespace services
