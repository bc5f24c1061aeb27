/*
 * Stores on/off settings as integers and tells listeners when music or sound changes. Two readings
 * of a missing key live side by side: the named switches count it as on, Bool and the box popups
 * as off.
 */
#include "services/PreferencesHelper.h"

#include "engine/platform/Preferences.h"

namespace services {

namespace {

// hasKey separates "never stored" from a stored 0, so a fresh install has the switches on.
bool onUnlessStoredOff(const std::string& key) {
  return !engine::Preferences::hasKey(key) || engine::Preferences::getInt(key) == 1;
}

void store(const std::string& key, bool b) { engine::Preferences::setInt(key, b ? 1 : 0); }

const std::string buyBoxPopupKey = "buy_box_popup_";

}  // namespace

bool PreferencesHelper::MusicIsEnabled() { return onUnlessStoredOff("music"); }
bool PreferencesHelper::SoundIsEnabled() { return onUnlessStoredOff("sound"); }
bool PreferencesHelper::PassSoundIsEnabled() { return onUnlessStoredOff("pass_sound"); }
bool PreferencesHelper::RatePopupIsEnabled() { return onUnlessStoredOff("rate_popup_enabled"); }

void PreferencesHelper::SaveMusicIsEnabled(bool b) {
  // Stored before the signal, so a listener that reads the setting back gets the new value.
  store("music", b);
  OnMusicToggle.raise(b);
}

void PreferencesHelper::SaveSoundIsEnabled(bool b) {
  store("sound", b);
  OnSoundToggle.raise(b);
}

void PreferencesHelper::SavePassSoundIsEnabled(bool b) { store("pass_sound", b); }
void PreferencesHelper::SaveRatePopupIsEnabled(bool b) { store("rate_popup_enabled", b); }

// One key per box: for a box "x" it is "buy_box_popup_x". Changing the prefix would make seen
// popups count as unseen.
bool PreferencesHelper::BuyBoxPopupWasSeen(const std::string& boxId) {
  return Bool(buyBoxPopupKey + boxId);
}

void PreferencesHelper::SaveBuyBoxPopupIsDisplayed(const std::string& boxId) {
  store(buyBoxPopupKey + boxId, true);
}

// Keys are used without a prefix, so passing "music" here would change that switch without raising
// its signal.
void PreferencesHelper::SaveBool(const std::string& key, bool b) { store(key, b); }

bool PreferencesHelper::Bool(const std::string& key) {
  return engine::Preferences::getInt(key, 0) == 1;
}

}  // namespace services
