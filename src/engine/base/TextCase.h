#pragma once
#include <string>

namespace engine {

// Upper-casing of UTF-8 text for labels: ASCII and the Latin letters of the Latin-1 and
// Latin Extended-A blocks (every French letter, "œ" and "ÿ" included). Other characters and
// bytes that are not valid UTF-8 are kept as they are.
std::string upperCase(const std::string& text);

// The same for rich text: the tags ("<color=#00e327>", "<sprite index=0>") are kept as written.
std::string upperCaseRichText(const std::string& text);

// Lower-casing of ids ("forest_Goblin", "OffHandItem"): ASCII letters only.
std::string lowerCaseAscii(const std::string& text);

}  // namespace engine
