/*
 * Checks how PreferencesHelper maps its switches onto stored integers and when it announces a
 * change. Values are written through the helper and read back raw through Preferences, and also
 * the other way round, which pins both the key names and the stored form. Sound and music also
 * raise static signals, whose handlers here read the store to prove that the value was saved
 * first.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "services/PreferencesHelper.h"
#include "support/TempDataFolder.h"

using engine::Preferences;
using services::PreferencesHelper;

namespace {

class PreferencesHelperTest : public ::testing::Test {
 protected:
  // Rebuilt for each test, so that values saved by one do not reach the next.
  testsupport::TempDataFolder folder;
};

TEST_F(PreferencesHelperTest, AFreshInstallationHasEverySwitchOnAndNoBoxInvitationShown) {
  EXPECT_TRUE(PreferencesHelper::MusicIsEnabled());
  EXPECT_TRUE(PreferencesHelper::SoundIsEnabled());
  EXPECT_TRUE(PreferencesHelper::PassSoundIsEnabled());
  EXPECT_TRUE(PreferencesHelper::RatePopupIsEnabled());
  EXPECT_FALSE(PreferencesHelper::BuyBoxPopupWasSeen("Village"));
  // An unknown key reads as off, so the four switches above must supply their own default of on.
  EXPECT_FALSE(PreferencesHelper::Bool("anything"));
}

TEST_F(PreferencesHelperTest, SwitchesAreStoredAsOneOrZeroAndOnlyOneReadsOn) {
  // Plain function pointers let one loop run the same checks on the four static save and read
  // pairs.
  struct Case {
    const char* key;
    void (*save)(bool);
    bool (*read)();
  };
  const Case cases[] = {
      {"music", PreferencesHelper::SaveMusicIsEnabled, PreferencesHelper::MusicIsEnabled},
      {"sound", PreferencesHelper::SaveSoundIsEnabled, PreferencesHelper::SoundIsEnabled},
      {"pass_sound", PreferencesHelper::SavePassSoundIsEnabled, PreferencesHelper::PassSoundIsEnabled},
      {"rate_popup_enabled", PreferencesHelper::SaveRatePopupIsEnabled,
       PreferencesHelper::RatePopupIsEnabled},
  };
  for (const Case& c : cases) {
    c.save(false);
    // The fallback of -1 is a value the helper does not store, so a save that wrote nothing, or
    // wrote to another key, cannot pass for 0.
    EXPECT_EQ(Preferences::getInt(c.key, -1), 0) << c.key;
    EXPECT_FALSE(c.read()) << c.key;
    c.save(true);
    EXPECT_EQ(Preferences::getInt(c.key, -1), 1) << c.key;
    EXPECT_TRUE(c.read()) << c.key;
    // Reading tests for exactly 1, not for non-zero, so a stored 2 counts as off.
    Preferences::setInt(c.key, 2);
    EXPECT_FALSE(c.read()) << c.key;
  }
  PreferencesHelper::SaveBuyBoxPopupIsDisplayed("Mine");
  // The box's name is appended to the key, so each box keeps its own flag.
  EXPECT_EQ(Preferences::getInt("buy_box_popup_Mine"), 1);
  EXPECT_TRUE(PreferencesHelper::BuyBoxPopupWasSeen("Mine"));
  Preferences::setInt("buy_box_popup_Mine", 2);
  EXPECT_FALSE(PreferencesHelper::BuyBoxPopupWasSeen("Mine"));
  PreferencesHelper::SaveBool("custom", true);
  EXPECT_TRUE(PreferencesHelper::Bool("custom"));
}

TEST_F(PreferencesHelperTest, SoundAndMusicSwitchesAreAnnouncedOnceStored) {
  std::vector<std::string> heard;
  // The handler reads the store while the signal is being raised. If the announcement came before
  // the save, it would record the -1 fallback.
  auto sound = PreferencesHelper::OnSoundToggle.connect([&](bool b) {
    heard.push_back("sound " + std::to_string(b) + " stored " + std::to_string(Preferences::getInt("sound", -1)));
  });
  auto music = PreferencesHelper::OnMusicToggle.connect([&](bool b) {
    heard.push_back("music " + std::to_string(b) + " stored " + std::to_string(Preferences::getInt("music", -1)));
  });
  PreferencesHelper::SaveSoundIsEnabled(false);
  PreferencesHelper::SaveMusicIsEnabled(true);
  // These two saves raise neither signal, so the list still ends with two entries after four
  // saves.
  PreferencesHelper::SavePassSoundIsEnabled(false);
  PreferencesHelper::SaveRatePopupIsEnabled(false);
  // The signals are static and outlive this test, while the handlers refer to the local list, so
  // they have to be disconnected before it goes away.
  PreferencesHelper::OnSoundToggle.disconnect(sound);
  PreferencesHelper::OnMusicToggle.disconnect(music);
  EXPECT_EQ(heard, (std::vector<std::string>{"sound 0 stored 0", "music 1 stored 1"}));
}

}  // namespace
