#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "services/save/AllowAllAssemblyVersionsDeserializationBinder.h"
#include "services/save/ByteReader.h"
#include "services/save/SaveData.h"
#include "services/save/StringList.h"

namespace services {

using NrbfRoot = std::variant<SaveData, StringList>;

// Parses exactly the two record shapes our save files are made of (a SaveData record, a list
// of strings) and nothing more: it builds no objects a file names, and any other record, a
// class with other members, a count past the bytes left or bytes after the end of the
// message is a SaveFormatError.
class NrbfReader {
 public:
  explicit NrbfReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
  NrbfRoot readRoot();

 private:
  struct Member {
    std::string name;
    std::uint8_t binaryType = 0;
    std::uint8_t primitiveType = 0;  // for primitive members only
  };
  struct ClassRecord {
    SaveClass kind;
    std::vector<Member> members;
  };

  void readHeader();
  void readLibraries();
  ClassRecord readClass();
  void readMembers(ClassRecord& record);
  SaveData readSaveData(const ClassRecord& record);
  StringList readStringList(const ClassRecord& record);
  void readEnd();
  std::string readStringMember();
  void claimId(std::int32_t id);

  ByteReader in_;
  std::int32_t rootId_ = 0;
  std::unordered_set<std::int32_t> ids_;
  std::vector<std::int32_t> libraries_;
};

}  // namespace services
