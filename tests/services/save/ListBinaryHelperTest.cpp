/*
 * Checks the binary form of a string list byte by byte, both as it is written and as it is read
 * back. The helpers put expected files together from their parts: the class record, the size,
 * change counter and array length, then the strings, the empty slots and a closing 0B. Tests
 * compare these bytes with what ListBinaryHelper writes, or write them to a file, sound or
 * damaged, and read them.
 */
#include <gtest/gtest.h>

#include "services/save/ListBinaryHelper.h"
#include "services/save/SaveData.h"
#include "services/save/SaveDataCodec.h"
#include "services/save/SaveError.h"
#include "support/Bytes.h"
#include "support/TempDataFolder.h"

using namespace savebytes;
using services::ListBinaryHelper;
using services::SaveFormatError;
using services::StringList;

namespace {

// This name is 127 characters long, the most that still fits a one-byte length prefix.
const std::string listClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

Bytes le32(std::int32_t value) {
  // Going through unsigned keeps the bit pattern of a negative value: -1 gives FF FF FF FF, and
  // 1024 gives 00 04 00 00.
  auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// Everything before the array's elements.
Bytes listStart(const std::string& className, std::int32_t size, std::int32_t version,
                std::int32_t length) {
  // Lengths are stored seven bits at a time, low bits first, with the top bit set when another
  // byte follows. A name of 130 characters gives 82 01; two bytes are enough up to 16383.
  Bytes prefix = className.size() < 128
                     ? Bytes{static_cast<std::uint8_t>(className.size())}
                     : Bytes{static_cast<std::uint8_t>(className.size() | 0x80),
                             static_cast<std::uint8_t>(className.size() >> 7)};
  // Object 1 is the list and object 2 its array, so the strings are numbered from 3.
  return header() + hex("04 01000000") + prefix + text(className) + hex("03000000 06") +
         text("_items") + hex("05") + text("_size") + hex("08") + text("_version") +
         hex("06 00 00 08 08 09 02000000") + le32(size) + le32(version) +
         hex("11 02000000") + le32(length);
}

// The length takes one byte here, so the string must be shorter than 128 bytes.
Bytes element(int id, const std::string& s) {
  return hex("06") + le32(id) +
         Bytes{static_cast<std::uint8_t>(s.size())} + text(s);
}

// Built through add, because the array length and the change counter written to the file come from
// how the list grew.
StringList listOf(int count) {
  StringList list;
  for (int i = 0; i < count; ++i) list.add("id" + std::to_string(i));
  return list;
}

class ListFile : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;
  std::filesystem::path file = folder.path() / "list.dat";
};

TEST_F(ListFile, WritesOneStringByteForByte) {
  StringList list;
  list.add("Move");
  ListBinaryHelper::WriteList(list, file);
  Bytes expected = listStart(listClass, 1, 1, 4) +
                   element(3, "Move") + hex("0D 03 0B");
  EXPECT_EQ(expected.size(), 216u);
  EXPECT_EQ(readFile(file), expected) << dump(readFile(file));
}

TEST_F(ListFile, ArrayLengthAndEmptyTailFollowTheGrowableList) {
  struct Case {
    int count;
    std::int32_t length;
    const char* tail;
  };
  // The array starts at 4 and doubles when full, and the tail stands for its unused slots: 5
  // strings in 8 leave 3, written 0D 03, while 768 in 1024 leave 256, which needs 0E and four
  // bytes.
  const Case cases[] = {
      {0, 0, ""},  // a new list has no array
      {3, 4, "0A"},
      {4, 4, ""},
      {5, 8, "0D 03"},
      {257, 512, "0D FF"},         // the most nulls a count byte holds
      {768, 1024, "0E 00010000"},  // one more takes a 32-bit count
      {513, 1024, "0E FF010000"},
  };
  for (const Case& c : cases) {
    StringList list = listOf(c.count);
    ListBinaryHelper::WriteList(list, file);
    // Every append counts as one change.
    Bytes expected = listStart(listClass, c.count, c.count, c.length);
    for (int i = 0; i < c.count; ++i) expected = expected + element(3 + i, list.items()[i]);
    expected = expected + hex(c.tail) + hex("0B");
    EXPECT_EQ(readFile(file), expected) << c.count << " strings";
    EXPECT_EQ(ListBinaryHelper::ReadList(file), list) << c.count << " strings";
  }
}

TEST_F(ListFile, ReadListKeepsArrayLengthAndCounterAndGoesOnFromThem) {
  writeFile(file, listStart(listClass, 2, 7, 5) + element(3, "a") +
                      element(4, "b") + hex("0D 03 0B"));
  StringList list = ListBinaryHelper::ReadList(file);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(list.capacity(), 5);
  EXPECT_EQ(list.version(), 7);
  // The file's array of 5 is kept, so c, d and e fill it and f doubles it to 10.
  list.add("c");
  EXPECT_EQ(list.capacity(), 5);
  EXPECT_EQ(list.version(), 8);
  for (std::string s : {"d", "e", "f"}) list.add(s);
  EXPECT_EQ(list.capacity(), 10);

  // The empty slots are a count: the largest array is no burden.
  writeFile(file, listStart(listClass, 0, 0, 0x7FFFFFFF) + hex("0E FFFFFF7F 0B"));
  EXPECT_EQ(ListBinaryHelper::ReadList(file).capacity(), 0x7FFFFFFF);
}

TEST_F(ListFile, TheListClassIsKnownByNameWhateverItsLibraryVersion) {
  std::string otherVersion =
      "System.Collections.Generic.List`1[[System.String, mscorlib, Version=2.0.0.0, "
      "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
  writeFile(file, listStart(otherVersion, 1, 1, 1) +
                      element(3, "Move") + hex("0B"));
  EXPECT_EQ(ListBinaryHelper::ReadList(file).items(), std::vector<std::string>{"Move"});

  std::string otherLibrary =
      "System.Collections.Generic.List`1[[System.String, netstandard, Version=2.0.0.0, "
      "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
  writeFile(file, listStart(otherLibrary, 1, 1, 1) +
                      element(3, "Move") + hex("0B"));
  // A different version is accepted above, but a different library name is refused.
  EXPECT_THROW(ListBinaryHelper::ReadList(file), SaveFormatError);
}

TEST_F(ListFile, AMainSaveFileIsNotAList) {
  services::SaveDataCodec::Write(services::SaveData{}, file);
  EXPECT_THROW(ListBinaryHelper::ReadList(file), SaveFormatError);
}

TEST_F(ListFile, DamagedBytesFailToRead) {
  const Bytes valid = listStart(listClass, 2, 2, 4) +
                      element(3, "a") + element(4, "b") + hex("0D 02 0B");
  // Each proper prefix is tried, from the empty file to the one lacking just the closing 0B.
  for (std::size_t cut = 0; cut < valid.size(); ++cut) {
    writeFile(file, Bytes(valid.begin(), valid.begin() + static_cast<long>(cut)));
    EXPECT_THROW(ListBinaryHelper::ReadList(file), SaveFormatError) << "cut at " << cut;
  }
  struct Case {
    const char* why;
    Bytes bytes;
  };
  // The strings up to the size must be present, and the nulls must fill the rest of the array
  // exactly: a size of 3 in an array of 2 fails, and so do 1 string and 5 nulls in an array of 2.
  const Case cases[] = {
      {"size past the array",
       listStart(listClass, 3, 0, 2) + element(3, "a") +
           element(4, "b") + hex("0B")},
      {"negative size", listStart(listClass, -1, 0, 0) + hex("0B")},
      {"nulls past the array",
       listStart(listClass, 1, 0, 2) + element(3, "a") +
           hex("0D 05 0B")},
      {"an empty null run",
       listStart(listClass, 0, 0, 1) + hex("0D 00 0A 0B")},
      {"a null within the size",
       listStart(listClass, 2, 0, 2) + hex("0A") + element(3, "a") +
           hex("0B")},
      {"a huge array of nothing",
       listStart(listClass, 0, 0, 0x7FFFFFFF) + hex("0B")},
      {"a repeated object id",
       listStart(listClass, 2, 0, 2) + element(3, "a") +
           element(3, "b") + hex("0B")},
      {"a string longer than the file",
       listStart(listClass, 1, 0, 1) + hex("06 03000000 FFFFFF7F")},
      {"trailing bytes",
       listStart(listClass, 0, 0, 0) + hex("0B 00")},
      {"a string that is not UTF-8",
       listStart(listClass, 1, 0, 1) + element(3, "Mo\xC3") + hex("0B")},
      {"a reference in the array",
       listStart(listClass, 1, 0, 1) + hex("09 01000000 0B")},
      {"a wrong first byte", hex("01") + Bytes(valid.begin() + 1, valid.end())},
  };
  for (const Case& c : cases) {
    writeFile(file, c.bytes);
    EXPECT_THROW(ListBinaryHelper::ReadList(file), SaveFormatError) << c.why;
  }
}

}  // namespace
