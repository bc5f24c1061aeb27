/*
 * Sets locale variables case by case and checks the language code derived from them. LC_ALL goes
 * before LC_MESSAGES, which goes before LANG, and LANGUAGE overrides them unless the locale is
 * plain C. The code is the part before the underscore, in lower case: "de_DE@euro" gives "de".
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceLanguage.h"
#include "support/ScopedEnvironment.h"

using engine::DeviceLanguage;
using testsupport::localeOnly;
using testsupport::ScopedEnvironment;

TEST(DeviceLanguage, FollowsTheLocaleVariablesInOrder) {
  struct Case {
    ScopedEnvironment::Values environment;
    std::string expected;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_CA.UTF-8"}}, "fr"},
      {{{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "de_DE@euro"}}, "de"},
      {{{"LC_ALL", "en_US"}, {"LANGUAGE", "fr:en"}}, "fr"},
      {{{"LANGUAGE", "FR"}}, "fr"},
      // An empty variable says nothing; the next one decides.
      {{{"LC_ALL", ""}, {"LANG", "fr_BE"}}, "fr"},
      // The plain C locale wins over LANGUAGE, as gettext does.
      {{{"LC_ALL", "C"}, {"LANGUAGE", "fr"}, {"LANG", "fr_FR"}}, ""},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
  };
  for (const auto& c : cases) {
    // Lives for one round of the loop, so variables of one case do not reach the next.
    ScopedEnvironment environment(localeOnly(c.environment));
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + *value + " ";
    EXPECT_EQ(DeviceLanguage::code(), c.expected) << described;
  }
}
