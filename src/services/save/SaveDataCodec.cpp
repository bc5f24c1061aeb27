/*
 * Turns the main save record into one binary message and back. Write builds the whole message in
 * memory before any file is touched, and Read leaves the parsing to the shared reader, then
 * accepts a SaveData root and nothing else.
 */
#include "services/save/SaveDataCodec.h"

#include "services/save/ExtensionMethods.h"
#include "services/save/NrbfFormat.h"
#include "services/save/SaveError.h"
#include "engine/platform/SafeFile.h"

namespace services {

void SaveDataCodec::Write(const SaveData& data, const std::filesystem::path& file) {
  constexpr std::int32_t libraryId = 2;
  ByteWriter out;
  nrbf::writeHeader(out);
  out.u8(nrbf::BinaryLibrary);
  out.i32(libraryId);
  out.string(nrbf::programLibrary);
  out.u8(nrbf::ClassWithMembersAndTypes);
  out.i32(1);
  out.string(nrbf::saveDataClass);
  out.i32(4);
  out.string("diamonds");
  out.string("currentHeroId");
  out.string("shopAdLastDatetimeTicks");
  out.string("numGamesWithoutAds");
  // One type byte per member, in the order of the names above; then come the primitive types,
  // where the string has no entry, so three bytes follow these four.
  out.u8(nrbf::Primitive);
  out.u8(nrbf::String);
  out.u8(nrbf::Primitive);
  out.u8(nrbf::Primitive);
  out.u8(nrbf::Int32);
  out.u8(nrbf::Int64);
  out.u8(nrbf::Int32);
  out.i32(libraryId);
  out.i32(data.diamonds);
  if (data.currentHeroId) {
    out.u8(nrbf::BinaryObjectString);
    out.i32(3);
    out.string(*data.currentHeroId);
  } else {
    // A missing hero is a single byte with no object id, which keeps none distinct from an empty
    // string.
    out.u8(nrbf::ObjectNull);
  }
  out.i64(data.shopAdLastDatetimeTicks);
  out.i32(data.numGamesWithoutAds);
  out.u8(nrbf::MessageEnd);
  engine::SafeFile::writeAtomically(file, out.bytes());
}

SaveData SaveDataCodec::Read(const std::filesystem::path& file) {
  auto bytes = engine::SafeFile::readAll(file);
  NrbfRoot root = ExtensionMethods::DeserializeAnyVersion(bytes);
  if (auto* data = std::get_if<SaveData>(&root)) return std::move(*data);
  throw SaveFormatError("the root object is a list of strings, not a SaveData");
}

}  // namespace services
