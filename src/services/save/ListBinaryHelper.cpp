/*
 * Writes a string list as a fixed sequence of records: header, list object, its array, the
 * strings, the empty slots and the end mark. Reading goes through the general record reader, which
 * accepts either kind of root, and then insists on a list. The order of the writes is the format,
 * so it has to match what NrbfReader expects.
 */
#include "services/save/ListBinaryHelper.h"

#include "services/save/ExtensionMethods.h"
#include "services/save/NrbfFormat.h"
#include "services/save/SaveError.h"
#include "engine/platform/SafeFile.h"

namespace services {

namespace {

// The empty tail of the array, as one record.
void writeNulls(ByteWriter& out, std::int32_t count) {
  // A capacity of 4 with 3 strings leaves one null and takes the one-byte record; 300 nulls need
  // the 32-bit count. A full array writes nothing, because the reader refuses an empty run.
  if (count == 1) {
    out.u8(nrbf::ObjectNull);
  } else if (count >= 2 && count <= 255) {
    out.u8(nrbf::ObjectNullMultiple256);
    out.u8(static_cast<std::uint8_t>(count));
  } else if (count >= 256) {
    out.u8(nrbf::ObjectNullMultiple);
    out.i32(count);
  }
}

}  // namespace

void ListBinaryHelper::WriteList(const StringList& list, const std::filesystem::path& file) {
  constexpr std::int32_t arrayId = 2;
  ByteWriter out;
  nrbf::writeHeader(out);
  out.u8(nrbf::SystemClassWithMembersAndTypes);
  // Must equal the root id in the header. This system class record carries no library id, so no
  // library record comes before it.
  out.i32(1);
  out.string(nrbf::stringListClass);
  out.i32(3);
  out.string("_items");
  out.string("_size");
  out.string("_version");
  // All the member types come first, then the primitive types of the two integers only.
  out.u8(nrbf::StringArray);
  out.u8(nrbf::Primitive);
  out.u8(nrbf::Primitive);
  out.u8(nrbf::Int32);
  out.u8(nrbf::Int32);
  out.u8(nrbf::MemberReference);
  // The list holds just a reference; the array itself follows as its own record under the same id.
  out.i32(arrayId);
  out.i32(list.size());
  out.i32(list.version());
  out.u8(nrbf::ArraySingleString);
  out.i32(arrayId);
  out.i32(list.capacity());
  // Ids may not repeat: 1 is the list and 2 the array, so the strings take 3, 4 and so on.
  std::int32_t nextId = arrayId + 1;
  for (const auto& item : list.items()) {
    out.u8(nrbf::BinaryObjectString);
    out.i32(nextId++);
    out.string(item);
  }
  writeNulls(out, list.capacity() - list.size());
  out.u8(nrbf::MessageEnd);
  engine::SafeFile::writeAtomically(file, out.bytes());
}

StringList ListBinaryHelper::ReadList(const std::filesystem::path& file) {
  auto bytes = engine::SafeFile::readAll(file);
  NrbfRoot root = ExtensionMethods::DeserializeAnyVersion(bytes);
  // Null when the root holds the other alternative, a SaveData.
  if (auto* list = std::get_if<StringList>(&root)) return std::move(*list);
  throw SaveFormatError("the root object is a SaveData, not a list of strings");
}

}  // namespace services
