#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace services {

// Little-endian scalars and length-prefixed UTF-8 strings, appended to a byte buffer.
class ByteWriter {
 public:
  void u8(std::uint8_t value) { bytes_.push_back(value); }
  void i32(std::int32_t value);
  void i64(std::int64_t value);
  // A byte count as 7 bits per byte, lowest bits first, top bit set when more follow.
  void length(std::uint32_t value);
  void string(const std::string& text);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace services
