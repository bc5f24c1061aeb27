/*
 * Writes the score of the current hero at start, or 0 when there is no hero.
 */
#include "interface/hud/HeroScore.h"

#include <string>

#include "interface/hud/HeroLookup.h"
#include "interface/hud/OwnText.h"
#include "turn/characters/Hero.h"

namespace interface {

void HeroScore::start() {
  turn::Hero* hero = HeroComponent();
  SetOwnText(*this, std::to_string(hero ? hero->GetScore() : 0));
}

}  // namespace interface
