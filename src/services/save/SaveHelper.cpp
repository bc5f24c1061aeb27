/*
 * Holds the main save record behind static getters and setters. Every access goes through data(),
 * one function-local save object, and each setter changes the content first and then writes the
 * file. Balance changes share setDiamonds, which also notifies listeners.
 */
#include "services/save/SaveHelper.h"

#include <algorithm>
#include <limits>

#include "services/save/CachedSave.h"
#include "services/save/SaveData.h"
#include "services/save/SaveDataCodec.h"
#include "world/core/Constants.h"

namespace services {

namespace {

CachedSave<SaveData>& data() {
  static CachedSave<SaveData> save("/kr_sv__save.dat", &SaveDataCodec::Read,
                                   &SaveDataCodec::Write);
  return save;
}

bool setDiamonds(std::int64_t balance) {
  // The sum arrives in 64 bits, so it cannot overflow before it is clamped: a balance of 5 less a
  // payment of 8 is -3 and is stored as 0.
  auto capped = std::clamp<std::int64_t>(balance, 0, world::Constants::DIAMONDS_MAX);
  data().content().diamonds = static_cast<std::int32_t>(capped);
  const bool saved = data().save();
  // Listeners are told even when the write failed, because the balance in memory has been set
  // either way.
  SaveHelper::OnDiamondsChange.raise();
  return saved;
}

}  // namespace

std::int32_t SaveHelper::Diamonds() { return data().content().diamonds; }

bool SaveHelper::AddDiamonds(std::int32_t diamonds) {
  return setDiamonds(std::int64_t{Diamonds()} + diamonds);
}

bool SaveHelper::PayDiamonds(std::int32_t diamonds) {
  return setDiamonds(std::int64_t{Diamonds()} - diamonds);
}

std::string SaveHelper::CurrentHeroId() {
  return data().content().currentHeroId.value_or("base_SimpleAdventurer");
}

void SaveHelper::SetCurrentHeroId(const std::string& heroId) {
  data().content().currentHeroId = heroId;
  data().save();
}

std::int64_t SaveHelper::ShopAdLastDatetimeTicks() {
  return data().content().shopAdLastDatetimeTicks;
}

void SaveHelper::SetShopAdLastDatetimeTicks(std::int64_t ticks) {
  data().content().shopAdLastDatetimeTicks = ticks;
  data().save();
}

void SaveHelper::AddGameWithoutAd() {
  auto& count = data().content().numGamesWithoutAds;
  // At the largest value the counter stays put, since one more would be signed overflow.
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
  data().save();
}

void SaveHelper::ClearGamesWithoutAds() {
  data().content().numGamesWithoutAds = 0;
  data().save();
}

std::int32_t SaveHelper::NumGamesWithoutAds() { return data().content().numGamesWithoutAds; }

}  // namespace services
