#pragma once

namespace app {

// Whether LeakSanitizer, in a build that has it, finds memory nothing points at any more; its
// report goes to standard error. A process that ends with _exit skips the check made at exit,
// so the bot's run processes ask for it themselves. Always false in other builds.
bool leaksFound();

}  // namespace app
