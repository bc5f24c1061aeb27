#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Byte fixtures for the save-file tests, written as hex with the strings spelled out.
namespace savebytes {

using Bytes = std::vector<std::uint8_t>;

// "01 0A ff" -> {1, 10, 255}; spaces are ignored.
inline Bytes hex(const std::string& text) {
  Bytes out;
  std::string digits;
  for (char c : text)
    if (c != ' ') digits += c;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return out;
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Bytes readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string dump(const Bytes& bytes) {
  std::ostringstream out;
  for (auto b : bytes) out << std::hex << (b < 16 ? "0" : "") << int(b) << ' ';
  return out.str();
}

// The header every binary-object file starts with: root 1, header -1, version 1.0.
inline Bytes header() { return hex("00 01000000 FFFFFFFF 01000000 00000000"); }

}  // namespace savebytes
