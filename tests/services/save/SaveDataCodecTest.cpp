/*
 * Pins the byte layout of the main save. Files are put together by hand from hex and text, then
 * compared with what SaveDataCodec writes or given to its Read. The pieces follow a fixed order:
 * header, library record, class record with member names and types, values, closing 0B. Damaged
 * variants must end in a SaveFormatError, not in a partly filled SaveData.
 */
#include <gtest/gtest.h>

#include "services/save/ListBinaryHelper.h"
#include "services/save/SaveDataCodec.h"
#include "services/save/SaveError.h"
#include "support/Bytes.h"
#include "support/TempDataFolder.h"

using namespace savebytes;
using services::SaveData;
using services::SaveDataCodec;
using services::SaveFormatError;

namespace {

const std::string programLibrary =
    "MyAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The length goes into one byte, and the format's string lengths carry seven bits per byte, so a
// name must stay below 128 bytes; the 65 of programLibrary fit. The id 2 written here is named
// again by the last four bytes of saveDataClass.
Bytes library(const std::string& name) {
  return hex("0C 02000000") + Bytes{static_cast<std::uint8_t>(name.size())} + text(name);
}

// The class record of SaveData with its four members, in the order the game writes them.
Bytes saveDataClass() {
  return hex("05 01000000 08") + text("SaveData") + hex("04000000 08") + text("diamonds") +
         hex("0D") + text("currentHeroId") + hex("17") + text("shopAdLastDatetimeTicks") +
         hex("12") + text("numGamesWithoutAds") + hex("00 01 00 00 08 09 08 02000000");
}

// The byte 15 is hex for 21, the length of base_SimpleAdventurer, and has to change with that id.
const Bytes defaultValues = hex("00000000 06 03000000 15") + text("base_SimpleAdventurer") +
                            hex("0000000000000000 00000000 0B");

class MainSaveFile : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;
  std::filesystem::path file = folder.path() / "main.dat";
};

TEST_F(MainSaveFile, WritesTheRecordByteForByte) {
  SaveDataCodec::Write(SaveData{}, file);
  Bytes expected = header() + library(programLibrary) + saveDataClass() + defaultValues;
  EXPECT_EQ(expected.size(), 227u);
  EXPECT_EQ(readFile(file), expected) << dump(readFile(file));

  // Numbers are stored low byte first: 1000000 is 0F4240 in hex and becomes 40420F00. The missing
  // hero takes the single byte 0A instead of a 27-byte string record, so the file shrinks from 227
  // to 201 bytes.
  SaveData noHero{1000000, std::nullopt, 0x0123456789ABCDEF, -3};
  SaveDataCodec::Write(noHero, file);
  expected = header() + library(programLibrary) + saveDataClass() +
             hex("40420F00 0A EFCDAB8967452301 FDFFFFFF 0B");
  EXPECT_EQ(expected.size(), 201u);
  EXPECT_EQ(readFile(file), expected) << dump(readFile(file));
  EXPECT_EQ(SaveDataCodec::Read(file), noHero);
}

TEST_F(MainSaveFile, RoundTripsEveryField) {
  SaveData data{42, "village_FireMage", 638000000000000000, 3};
  SaveDataCodec::Write(data, file);
  EXPECT_EQ(SaveDataCodec::Read(file), data);
  data.currentHeroId = "";  // an empty id is an id, not none
  SaveDataCodec::Write(data, file);
  EXPECT_EQ(SaveDataCodec::Read(file), data);
}

TEST_F(MainSaveFile, TheClassIsKnownByNameWhateverItsLibrary) {
  for (const char* name : {"MyAssembly, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null",
                           "Other, Version=9.9.9.9", "MyAssembly"}) {
    writeFile(file, header() + library(name) + saveDataClass() + defaultValues);
    EXPECT_EQ(SaveDataCodec::Read(file), SaveData{}) << name;
  }
}

TEST_F(MainSaveFile, MembersAreMatchedByName) {
  // The two members that change places are both 32-bit numbers, so the type bytes stay the same
  // and only the names tell them apart. The values follow the new order: 5 games, no hero, 1 tick,
  // 7 diamonds.
  Bytes swapped = hex("05 01000000 08") + text("SaveData") + hex("04000000 12") +
                  text("numGamesWithoutAds") + hex("0D") + text("currentHeroId") + hex("17") +
                  text("shopAdLastDatetimeTicks") + hex("08") + text("diamonds") +
                  hex("00 01 00 00 08 09 08 02000000");
  writeFile(file, header() + library(programLibrary) + swapped +
                      hex("05000000 0A 0100000000000000 07000000 0B"));
  EXPECT_EQ(SaveDataCodec::Read(file), (SaveData{7, std::nullopt, 1, 5}));
}

TEST_F(MainSaveFile, AListFileIsNotAMainSave) {
  services::ListBinaryHelper::WriteList(services::StringList{}, file);
  EXPECT_THROW(SaveDataCodec::Read(file), SaveFormatError);
}

TEST_F(MainSaveFile, DamagedBytesFailToRead) {
  const Bytes valid = header() + library(programLibrary) + saveDataClass() + defaultValues;
  // Tries each length from 0 to 226 of the 227 bytes, so a file that lacks only the final 0B must
  // fail too.
  for (std::size_t cut = 0; cut < valid.size(); ++cut) {
    writeFile(file, Bytes(valid.begin(), valid.begin() + static_cast<long>(cut)));
    EXPECT_THROW(SaveDataCodec::Read(file), SaveFormatError) << "cut at " << cut;
  }
  // Overwrites in place and keeps the length, so the new bytes must fit before the end of valid.
  // The offsets depend on the library name's 65 bytes: 17 for the header and 71 for the library
  // record put the class record at 88 and its name at 94.
  auto replaced = [&](std::size_t at, const Bytes& with) {
    Bytes bytes = valid;
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<long>(at));
    return bytes;
  };
  struct Case {
    const char* why;
    Bytes bytes;
  };
  const Case cases[] = {
      {"another class", replaced(94, text("SaveDatb"))},
      {"diamonds as a 64-bit number", replaced(176, hex("09"))},
      {"a hero id that is not a string", replaced(172, hex("00 00"))},
      {"a root that is not the class", replaced(1, hex("05"))},
      {"format version 2", replaced(9, hex("02"))},
      {"a library the file does not hold", replaced(179, hex("07"))},
      {"a member count of 5", replaced(102, hex("05"))},
      {"a reference for the hero id", replaced(187, hex("09"))},
      {"a hero id that is not UTF-8", replaced(193, hex("E2"))},
      {"a library name that is not UTF-8", replaced(23, hex("FF"))},
      {"trailing bytes", valid + hex("00")},
      {"an empty file", Bytes{}},
  };
  for (const Case& c : cases) {
    writeFile(file, c.bytes);
    EXPECT_THROW(SaveDataCodec::Read(file), SaveFormatError) << c.why;
  }
}

}  // namespace
