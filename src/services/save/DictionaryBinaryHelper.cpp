/*
 * Turns string-keyed maps into dictionary files and back through one pair of templates, write and
 * read. The public methods only choose the value type, and the writeValue and readValue overloads
 * choose its encoding. A file is built in memory before it is written, and read whole before it is
 * parsed.
 */
#include "services/save/DictionaryBinaryHelper.h"

#include "services/save/ByteReader.h"
#include "services/save/ByteWriter.h"
#include "services/save/SaveError.h"
#include "engine/platform/SafeFile.h"

namespace services {

namespace {

// Each overload must stay the mirror of the readValue for the same type, since the file holds no
// type marks: reading an integer file as strings would misplace every later byte.
void writeValue(ByteWriter& out, bool value) { out.u8(value ? 1 : 0); }
void writeValue(ByteWriter& out, std::int32_t value) { out.i32(value); }
void writeValue(ByteWriter& out, const std::string& value) { out.string(value); }

// Any nonzero byte counts as true, though the writer uses only 1.
void readValue(ByteReader& in, bool& value) { value = in.u8() != 0; }
void readValue(ByteReader& in, std::int32_t& value) { value = in.i32(); }
void readValue(ByteReader& in, std::string& value) { value = in.string(); }

// A map holding just "a" = true becomes 01 00 00 00 (the count), 01 61 (the key's length and
// text), 01 (the value).
template <class Value>
void write(const OrderedMap<Value>& map, const std::filesystem::path& file) {
  ByteWriter out;
  out.i32(static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map) {
    out.string(key);
    writeValue(out, value);
  }
  // The file is touched only here, so a string refused by the writer above leaves the old file as
  // it was.
  engine::SafeFile::writeAtomically(file, out.bytes());
}

template <class Value>
OrderedMap<Value> read(const std::filesystem::path& file) {
  auto bytes = engine::SafeFile::readAll(file);
  ByteReader in(bytes);
  OrderedMap<Value> map;
  // Each entry is read from bytes that are there: a huge count runs into the end of the file
  // rather than into memory.
  std::int32_t count = in.i32();
  for (std::int32_t i = 0; i < count; ++i) {
    std::string key = in.string();
    // The type of this variable selects the readValue overload, and so how many bytes the entry
    // takes.
    Value value{};
    readValue(in, value);
    map.set(key, std::move(value));
  }
  // The count says where the file ends: whatever follows the last entry is not ours to read.
  return map;
}

}  // namespace

void DictionaryBinaryHelper::WriteStringBool(const StringBoolMap& map,
                                             const std::filesystem::path& file) {
  write(map, file);
}
void DictionaryBinaryHelper::WriteStringInt(const StringIntMap& map,
                                            const std::filesystem::path& file) {
  write(map, file);
}
void DictionaryBinaryHelper::WriteStringString(const StringStringMap& map,
                                               const std::filesystem::path& file) {
  write(map, file);
}

StringBoolMap DictionaryBinaryHelper::ReadStringBool(const std::filesystem::path& file) {
  return read<bool>(file);
}
StringIntMap DictionaryBinaryHelper::ReadStringInt(const std::filesystem::path& file) {
  return read<std::int32_t>(file);
}
StringStringMap DictionaryBinaryHelper::ReadStringString(const std::filesystem::path& file) {
  return read<std::string>(file);
}

}  // namespace services
