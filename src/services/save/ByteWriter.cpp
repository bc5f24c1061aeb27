/*
 * Appends each value at the end of one growing buffer, lowest byte first, so the order of calls is
 * the byte order of the file.
 */
#include "services/save/ByteWriter.h"

#include <limits>

#include "services/save/SaveError.h"

namespace services {

void ByteWriter::i32(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ByteWriter::i64(std::int64_t value) {
  auto bits = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// For 300 the loop emits 0xAC (the low seven bits, 0x2C, with the top bit set), then 2 is left and
// goes out as 0x02. Zero still takes one byte.
void ByteWriter::length(std::uint32_t value) {
  while (value >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::string(const std::string& text) {
  // Readers take the count as a signed 32-bit number.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw SaveFormatError("a string is too long to be saved");
  length(static_cast<std::uint32_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace services
