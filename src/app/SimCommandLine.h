#pragma once
#include <iosfwd>

namespace app {

// upward-sim's whole command line: --data-dir (before or after the command), then the chosen
// command and its options. A parse error is one line on `errors` and exit status 2; --help
// prints the generated text for upward-sim or for the command.
int runSimCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

}  // namespace app
