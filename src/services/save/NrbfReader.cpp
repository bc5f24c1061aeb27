/*
 * Parses one stream from front to back into either a SaveData or a string list. The class record
 * comes first and fixes the kind of root and the order of its members; the values are then read in
 * that declared order. Every step takes its bytes from the same reader, so the steps cannot be
 * reordered, and anything unexpected ends the parse through fail(), which throws. Object ids and
 * library ids are collected along the way to refuse repeats.
 */
#include "services/save/NrbfReader.h"

#include <algorithm>

#include "services/save/NrbfFormat.h"

namespace services {

namespace {

// What a member must be declared as. The primitive type is compared only for Primitive members;
// the 0 given for others is a filler.
struct ExpectedMember {
  const char* name;
  std::uint8_t binaryType;
  std::uint8_t primitiveType;
};

// The names here are also spelled out in readSaveData, whose last branch takes whichever member
// the others did not name. A member added here needs a branch there.
const std::vector<ExpectedMember> saveDataMembers = {
    {"diamonds", nrbf::Primitive, nrbf::Int32},
    {"currentHeroId", nrbf::String, 0},
    {"shopAdLastDatetimeTicks", nrbf::Primitive, nrbf::Int64},
    {"numGamesWithoutAds", nrbf::Primitive, nrbf::Int32},
};

// Tied in the same way to the branches of readStringList.
const std::vector<ExpectedMember> stringListMembers = {
    {"_items", nrbf::StringArray, 0},
    {"_size", nrbf::Primitive, nrbf::Int32},
    {"_version", nrbf::Primitive, nrbf::Int32},
};

const std::vector<ExpectedMember>& expectedMembers(SaveClass kind) {
  return kind == SaveClass::SaveData ? saveDataMembers : stringListMembers;
}

}  // namespace

// Serves one call per reader, because the position and the collected ids are not reset.
NrbfRoot NrbfReader::readRoot() {
  readHeader();
  readLibraries();
  ClassRecord record = readClass();
  NrbfRoot root = record.kind == SaveClass::SaveData ? NrbfRoot(readSaveData(record))
                                                     : NrbfRoot(readStringList(record));
  // Checked before the root is returned, so a graph with a bad ending yields nothing at all.
  readEnd();
  return root;
}

// Covers the root, the array and every string, so no two of them can share an id.
void NrbfReader::claimId(std::int32_t id) {
  if (id <= 0) in_.fail("an object id is not positive");
  if (!ids_.insert(id).second) in_.fail("an object id repeats");
}

void NrbfReader::readHeader() {
  if (in_.u8() != nrbf::SerializedStreamHeader) in_.fail("the file does not start with a header");
  // Kept until readClass, which requires the first class record to carry this id.
  rootId_ = in_.i32();
  in_.i32();  // header id, unused
  std::int32_t major = in_.i32();
  std::int32_t minor = in_.i32();
  if (major != 1 || minor != 0) in_.fail("unknown format version");
}

// Library names play no part in finding a class; only their ids are kept.
void NrbfReader::readLibraries() {
  // Looks without consuming, so the first record of another type is left whole for readClass.
  // There may be no library at all.
  while (in_.peek() == nrbf::BinaryLibrary) {
    in_.u8();
    std::int32_t id = in_.i32();
    if (std::find(libraries_.begin(), libraries_.end(), id) != libraries_.end())
      in_.fail("a library id repeats");
    in_.string();
    // Held apart from the object ids: a library and an object may carry the same number.
    libraries_.push_back(id);
  }
}

NrbfReader::ClassRecord NrbfReader::readClass() {
  std::uint8_t type = in_.u8();
  if (type != nrbf::ClassWithMembersAndTypes && type != nrbf::SystemClassWithMembersAndTypes)
    in_.fail("the root is not a class record");
  std::int32_t objectId = in_.i32();
  if (objectId != rootId_) in_.fail("the first class record is not the root");
  claimId(objectId);
  std::string className = in_.string();
  // The record names its library only after its members; the name would change nothing.
  auto kind = AllowAllAssemblyVersionsDeserializationBinder::BindToType("", className);
  if (!kind) in_.fail("unknown class \"" + className + "\"");
  ClassRecord record{*kind, {}};
  readMembers(record);
  // Only this record type ends with a library id. It has to be consumed here, or the first member
  // value would be read from the wrong place.
  if (type == nrbf::ClassWithMembersAndTypes) {
    std::int32_t library = in_.i32();
    if (std::find(libraries_.begin(), libraries_.end(), library) == libraries_.end())
      in_.fail("a class names a library the file does not hold");
  }
  return record;
}

// Members are matched by name: the record must declare exactly the members of its class, each
// with its type, in any order.
void NrbfReader::readMembers(ClassRecord& record) {
  const auto& expected = expectedMembers(record.kind);
  std::int32_t count = in_.i32();
  // The exact count, together with the refusal of unknown and repeated names below, proves that
  // every expected member is there once. The lookups and final else branches further on rely on
  // that.
  if (count != static_cast<std::int32_t>(expected.size()))
    in_.fail("a class record has " + std::to_string(count) + " members");
  for (std::int32_t i = 0; i < count; ++i) {
    std::string name = in_.string();
    bool known = std::any_of(expected.begin(), expected.end(),
                             [&](const ExpectedMember& m) { return name == m.name; });
    bool repeated = std::any_of(record.members.begin(), record.members.end(),
                                [&](const Member& m) { return m.name == name; });
    if (!known || repeated) in_.fail("unexpected member \"" + name + "\"");
    record.members.push_back({name, 0, 0});
  }
  // The record lists all names, then all binary types, then the extra type bytes, hence three
  // separate loops. For a string list in its usual order the types are 6, 0, 0, followed by 8, 8
  // for the two integers.
  for (auto& member : record.members) member.binaryType = in_.u8();
  for (auto& member : record.members) {
    // Found without fail, since only known names were let into the record.
    const auto& want = *std::find_if(expected.begin(), expected.end(),
                                     [&](const ExpectedMember& m) { return member.name == m.name; });
    if (member.binaryType != want.binaryType) in_.fail("member \"" + member.name + "\" has another type");
    if (member.binaryType == nrbf::Primitive) {
      member.primitiveType = in_.u8();
      if (member.primitiveType != want.primitiveType)
        in_.fail("member \"" + member.name + "\" has another type");
    }
  }
}

// Expects the string inline as its own record; a reference to an earlier string is refused.
std::string NrbfReader::readStringMember() {
  if (in_.u8() != nrbf::BinaryObjectString) in_.fail("a string value is not a string record");
  claimId(in_.i32());
  return in_.string();
}

SaveData NrbfReader::readSaveData(const ClassRecord& record) {
  SaveData data;
  // The values lie in the order the record declared its members, not in the order of
  // expectedMembers.
  for (const auto& member : record.members) {
    if (member.name == "diamonds") {
      data.diamonds = in_.i32();
    } else if (member.name == "currentHeroId") {
      // A null hero is one byte with no id. Peeking leaves the type byte in place for
      // readStringMember when there is a string instead.
      if (in_.peek() == nrbf::ObjectNull) {
        in_.u8();
        data.currentHeroId.reset();
      } else {
        data.currentHeroId = readStringMember();
      }
    } else if (member.name == "shopAdLastDatetimeTicks") {
      data.shopAdLastDatetimeTicks = in_.i64();
    } else {
      data.numGamesWithoutAds = in_.i32();
    }
  }
  return data;
}

// Reads the three member values, then the array record that must follow directly, then its slots.
// The array's length is kept as the list's capacity, so that writing the list again gives the same
// number of slots.
StringList NrbfReader::readStringList(const ClassRecord& record) {
  std::int32_t arrayId = 0, size = 0, version = 0;
  for (const auto& member : record.members) {
    if (member.name == "_items") {
      if (in_.u8() != nrbf::MemberReference) in_.fail("the list's array is not a reference");
      arrayId = in_.i32();
    } else if (member.name == "_size") {
      size = in_.i32();
    } else {
      version = in_.i32();
    }
  }
  if (in_.u8() != nrbf::ArraySingleString) in_.fail("the list's array is missing");
  std::int32_t id = in_.i32();
  if (id != arrayId) in_.fail("the array is not the list's");
  // Also refuses an array that uses the root's own id.
  claimId(id);
  std::int32_t length = in_.i32();
  if (length < 0) in_.fail("the array's length is negative");
  // Equality is allowed: a full array has no empty slots.
  if (size < 0 || size > length) in_.fail("the list's size lies outside its array");

  // The first `size` slots hold the strings, the rest are empty.
  std::vector<std::string> items;
  // Counts the slots dealt with, strings and nulls alike. It is 64 bits wide so that adding a run
  // of nulls to it cannot overflow before the check against the length.
  std::int64_t filled = 0;
  // With length 4 and size 3, three strings bring filled to 3 and a single null brings it to 4,
  // which ends the loop. Memory grows only with strings really present in the file, since a run of
  // nulls merely advances the count.
  while (filled < length) {
    std::uint8_t type = in_.peek();
    if (type == nrbf::BinaryObjectString) {
      if (filled >= size) in_.fail("a string lies past the list's size");
      items.push_back(readStringMember());
      ++filled;
      continue;
    }
    in_.u8();
    std::int64_t nulls = 0;
    if (type == nrbf::ObjectNull)
      nulls = 1;
    else if (type == nrbf::ObjectNullMultiple256)
      nulls = in_.u8();
    else if (type == nrbf::ObjectNullMultiple)
      nulls = in_.i32();
    else
      in_.fail("unexpected record in the list's array");
    // A run of zero or a negative count would leave filled in place or move it backwards.
    if (nulls < 1) in_.fail("an empty run of nulls");
    // Nulls may start only once all strings are in, so items ends up with exactly size entries.
    if (filled < size) in_.fail("a null lies within the list's size");
    if (filled + nulls > length) in_.fail("nulls run past the end of the array");
    filled += nulls;
  }
  return StringList(std::move(items), length, version);
}

// The end mark must be the very last byte; unlike the dictionary files, nothing may follow it.
void NrbfReader::readEnd() {
  if (in_.u8() != nrbf::MessageEnd) in_.fail("the message does not end where it should");
  if (!in_.atEnd()) in_.fail("unexpected bytes after the end of the message");
}

}  // namespace services
