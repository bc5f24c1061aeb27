/*
 * Names the record and type codes that the list writer and the record reader share, along with the
 * class names and the stream header. Both sides use the same constants, so changing a value here
 * changes what is written and also which existing files can be read.
 */
#pragma once
#include <cstdint>

#include "services/save/ByteWriter.h"

// The pieces of the binary object format our two record shapes are made of.
namespace services::nrbf {

// The byte that opens each record and tells how to read what follows.
enum Record : std::uint8_t {
  SerializedStreamHeader = 0x00,
  SystemClassWithMembersAndTypes = 0x04,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  BinaryLibrary = 0x0C,
  ObjectNullMultiple256 = 0x0D,
  ObjectNullMultiple = 0x0E,
  ArraySingleString = 0x11,
};

// Says what kind of value a class member holds; only Primitive is followed by a PrimitiveType
// byte.
enum BinaryType : std::uint8_t { Primitive = 0, String = 1, StringArray = 6 };
enum PrimitiveType : std::uint8_t { Int32 = 8, Int64 = 9 };

inline constexpr const char* programLibrary =
    "MyAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* saveDataClass = "SaveData";
inline constexpr const char* stringListPrefix = "System.Collections.Generic.List`1[[System.String, ";
inline constexpr const char* stringListSuffix = "]]";
// Begins with stringListPrefix and ends with stringListSuffix; only the assembly part lies between
// them.
inline constexpr const char* stringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Root object 1, no header id, format version 1.0.
inline void writeHeader(ByteWriter& out) {
  // Takes 17 bytes: the record type and four 32-bit numbers, in the order readHeader takes them
  // back.
  out.u8(SerializedStreamHeader);
  out.i32(1);
  out.i32(-1);
  out.i32(1);
  out.i32(0);
}

}  // namespace services::nrbf
