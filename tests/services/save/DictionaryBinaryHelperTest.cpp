#include <gtest/gtest.h>

#include "services/save/DictionaryBinaryHelper.h"
#include "services/save/SaveError.h"
#include "support/Bytes.h"
#include "support/TempDataFolder.h"

using namespace savebytes;
using services::DictionaryBinaryHelper;
using services::SaveFormatError;
using services::StringBoolMap;
using services::StringIntMap;
using services::StringStringMap;

namespace {

class DictionaryFile : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;
  std::filesystem::path file = folder.path() / "dictionary.dat";
};

TEST_F(DictionaryFile, WritesEachPairingByteForByte) {
  DictionaryBinaryHelper::WriteStringInt(StringIntMap{{"b", 7}, {"a", -1}}, file);
  EXPECT_EQ(readFile(file), hex("02000000 01 62 07000000 01 61 FFFFFFFF"));

  DictionaryBinaryHelper::WriteStringBool(StringBoolMap{{"Village", true}, {"Mine", false}}, file);
  EXPECT_EQ(readFile(file), hex("02000000 07") + text("Village") + hex("01 04") + text("Mine") +
                                hex("00"));

  DictionaryBinaryHelper::WriteStringString(StringStringMap{{"h", "\xC3\xA9"}}, file);
  EXPECT_EQ(readFile(file), hex("01000000 01 68 02 C3 A9"));

  DictionaryBinaryHelper::WriteStringInt(StringIntMap{}, file);
  EXPECT_EQ(readFile(file), hex("00000000"));
}

TEST_F(DictionaryFile, LengthPrefixesUseSevenBitsPerByte) {
  struct Case {
    std::size_t length;
    const char* prefix;
  };
  for (const Case& c : {Case{127, "7F"}, Case{128, "80 01"}, Case{200, "C8 01"},
                        Case{16384, "80 80 01"}}) {
    std::string key(c.length, 'k');
    DictionaryBinaryHelper::WriteStringBool(StringBoolMap{{key, true}}, file);
    EXPECT_EQ(readFile(file), hex("01000000") + hex(c.prefix) + text(key) + hex("01"))
        << c.length;
    EXPECT_TRUE(*DictionaryBinaryHelper::ReadStringBool(file).find(key));
  }
}

TEST_F(DictionaryFile, RoundTripKeepsTheMapsOrder) {
  StringStringMap map{{"z", "last"}, {"a", ""}, {"m", "middle"}};
  DictionaryBinaryHelper::WriteStringString(map, file);
  auto back = DictionaryBinaryHelper::ReadStringString(file);
  EXPECT_EQ(back, map);
  EXPECT_EQ(back.begin()->first, "z");
}

TEST_F(DictionaryFile, ReadingFollowsTheStoredEntries) {
  // A repeated key keeps its first place and takes the last value.
  writeFile(file, hex("03000000 01 78 01000000 01 79 02000000 01 78 03000000"));
  auto map = DictionaryBinaryHelper::ReadStringInt(file);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.begin()->first, "x");
  EXPECT_EQ(*map.find("x"), 3);

  // Any byte but 0 is true.
  writeFile(file, hex("02000000 01 61 07 01 62 00"));
  auto flags = DictionaryBinaryHelper::ReadStringBool(file);
  EXPECT_TRUE(*flags.find("a"));
  EXPECT_FALSE(*flags.find("b"));

  // A count of 0 or less is an empty map.
  for (const char* count : {"00000000", "FFFFFFFF", "00000080"}) {
    writeFile(file, hex(count));
    EXPECT_TRUE(DictionaryBinaryHelper::ReadStringInt(file).empty()) << count;
  }

  // Only the entries the count gives are read; what follows them is never looked at.
  writeFile(file, hex("01000000 01 61 01000000 00 FF 7F"));
  EXPECT_EQ(DictionaryBinaryHelper::ReadStringInt(file), (StringIntMap{{"a", 1}}));
  writeFile(file, hex("FFFFFFFF 00"));
  EXPECT_TRUE(DictionaryBinaryHelper::ReadStringInt(file).empty());
}

TEST_F(DictionaryFile, DamagedBytesFailToRead) {
  const Bytes valid = hex("02000000 01 62 07000000 01 61 FFFFFFFF");
  for (std::size_t cut = 0; cut < valid.size(); ++cut) {
    writeFile(file, Bytes(valid.begin(), valid.begin() + static_cast<long>(cut)));
    EXPECT_THROW(DictionaryBinaryHelper::ReadStringInt(file), SaveFormatError) << "cut at " << cut;
  }
  const char* damaged[] = {
      "FFFFFF7F 01 61 01000000",          // a count far past the entries present
      "01000000 FFFFFFFF7F",              // a length over 2^31 - 1
      "01000000 8080808080 01 61",        // a length running over 5 bytes
      "01000000 7F 61",                   // a key longer than the file
  };
  for (const char* bytes : damaged) {
    writeFile(file, hex(bytes));
    EXPECT_THROW(DictionaryBinaryHelper::ReadStringInt(file), SaveFormatError) << bytes;
  }
}

TEST_F(DictionaryFile, StringsMustBeWellFormedUtf8) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  const Case cases[] = {
      {"C3 A9", true},           // é
      {"E2 82 AC", true},        // €
      {"F0 9F 98 80", true},     // an emoji
      {"F4 8F BF BF", true},     // the last code point
      {"80", false},             // a continuation with no lead
      {"C3", false},             // a sequence cut short
      {"C3 28", false},          // a lead followed by ASCII
      {"C0 AF", false},          // an overlong "/"
      {"E0 80 AF", false},       // another overlong form
      {"ED A0 80", false},       // a surrogate
      {"F4 90 80 80", false},    // past U+10FFFF
      {"F5 80 80 80", false},    // a lead no sequence starts with
      {"FF", false},
  };
  for (const Case& c : cases) {
    Bytes string = hex(c.bytes);
    Bytes length{static_cast<std::uint8_t>(string.size())};
    // As a key, then as a value.
    writeFile(file, hex("01000000") + length + string + hex("01"));
    if (c.valid) {
      EXPECT_NO_THROW(DictionaryBinaryHelper::ReadStringBool(file)) << c.bytes;
    } else {
      EXPECT_THROW(DictionaryBinaryHelper::ReadStringBool(file), SaveFormatError) << c.bytes;
    }
    writeFile(file, hex("01000000 01 68") + length + string);
    if (c.valid) {
      EXPECT_EQ(*DictionaryBinaryHelper::ReadStringString(file).find("h"),
                std::string(string.begin(), string.end()));
    } else {
      EXPECT_THROW(DictionaryBinaryHelper::ReadStringString(file), SaveFormatError) << c.bytes;
    }
  }
}

}  // namespace
