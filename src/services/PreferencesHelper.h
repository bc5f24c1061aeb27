#pragma once
#include <string>

#include "engine/objects/Signal.h"

namespace services {

// The player's switches in the preference store, 1 for on and 0 for off; an absent switch is
// on, any other stored value off.
class PreferencesHelper {
 public:
  using PreferencesAction = engine::Signal<bool>;
  // Raised with the new state once it is stored.
  static inline PreferencesAction OnSoundToggle;
  static inline PreferencesAction OnMusicToggle;

  static bool MusicIsEnabled();
  static bool SoundIsEnabled();
  static bool PassSoundIsEnabled();
  static bool RatePopupIsEnabled();

  static void SaveMusicIsEnabled(bool b);
  static void SaveSoundIsEnabled(bool b);
  static void SavePassSoundIsEnabled(bool b);
  static void SaveRatePopupIsEnabled(bool b);

  static bool BuyBoxPopupWasSeen(const std::string& boxId);
  static void SaveBuyBoxPopupIsDisplayed(const std::string& boxId);

  // Any key: true only for a stored 1.
  static void SaveBool(const std::string& key, bool b);
  static bool Bool(const std::string& key);
};

}  // namespace services
