/*
 * Looks up the saved best score by the authored heroId and writes it as a number.
 */
#include "interface/hud/HeroBestScore.h"

#include "interface/hud/OwnText.h"
#include "services/save/HeroesScoreSaveHelper.h"

namespace interface {

void HeroBestScore::start() { SetOwnText(*this, std::to_string(services::HeroesScoreSaveHelper::BestScore(heroId))); }

}  // namespace interface
