#pragma once
#include <cstdint>
#include <string>

#include "engine/objects/Signal.h"

namespace services {

// The diamond balance, the chosen hero and the advertising counters, in "/kr_sv__save.dat".
class SaveHelper {
 public:
  // Raised after every change of the balance, once the file is written.
  static inline engine::Signal<> OnDiamondsChange;

  static std::int32_t Diamonds();
  // The balance stays within 0 and the cap whatever the amount. False when the new balance
  // could not be written (it is kept in memory).
  static bool AddDiamonds(std::int32_t diamonds);
  static bool PayDiamonds(std::int32_t diamonds);

  // The stored hero, or the first hero when the record holds none.
  static std::string CurrentHeroId();
  static void SetCurrentHeroId(const std::string& heroId);

  static std::int64_t ShopAdLastDatetimeTicks();
  static void SetShopAdLastDatetimeTicks(std::int64_t ticks);

  static void AddGameWithoutAd();
  static void ClearGamesWithoutAds();
  static std::int32_t NumGamesWithoutAds();
};

}  // namespace services
