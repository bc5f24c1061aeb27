#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace services {

// Reads little-endian scalars and length-prefixed strings from a byte span. Every read is
// checked against the bytes left, before anything is allocated; a short or malformed input
// throws SaveFormatError naming the offset.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t u8();
  std::int32_t i32();
  std::int64_t i64();
  // A 7-bit encoded byte count of 1 to 5 bytes whose value fits a signed 32-bit number.
  std::int32_t length();
  // Refuses a string that is not well-formed UTF-8.
  std::string string();

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool atEnd() const { return offset_ == bytes_.size(); }
  std::uint8_t peek() const;

  [[noreturn]] void fail(const std::string& what) const;

 private:
  void need(std::size_t count, const char* what) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace services
