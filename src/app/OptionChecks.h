#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>

namespace app {

// Checks for upward-sim's options, so a wrong value is one clear line instead of a crash.

// A whole number from `least` to `most`, written in decimal.
CLI::Validator wholeNumber(std::int64_t least, std::int64_t most);

// A box of the content pack ("Forest"): a plain name whose folder holds templates.
CLI::Validator contentBox();

// A scene of the content pack ("Boxes"): a plain name with its template in Scenes/.
CLI::Validator plainSceneName();

// A character template of the content pack by id ("forest_Goblin").
CLI::Validator characterId();

}  // namespace app
