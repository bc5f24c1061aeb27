#include "interface/ActionPointsCircleSprite.h"

#include "engine/drawing/Animator.h"
#include "engine/drawing/SpriteRenderer.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"

namespace interface {

namespace {
const char* const kDisplayed = "Displayed";
}

// Every picture starts hidden; the sweep shows it.
void ActionPointsCircleSprite::awake() {
  for (const auto& triangle : actionPointTriangles)
    if (auto* picture = triangle.get() ? triangle.get()->getComponent<engine::SpriteRenderer>() : nullptr)
      picture->setAlpha(0);
}

void ActionPointsCircleSprite::onEnable() {
  gained_ = {turn::Hero::OnActionPointsGained, [this] { Restart(); }};
  used_ = {turn::Hero::OnActionPointsUsed, [this] { Restart(); }};
  lost_ = {turn::Hero::OnActionPointsLost, [this] { Restart(); }};
}

void ActionPointsCircleSprite::onDisable() {
  gained_.reset();
  used_.reset();
  lost_.reset();
}

void ActionPointsCircleSprite::Restart() {
  stopRoutine(sweep_);
  sweep_ = startRoutine(Sweep());
}

engine::Routine ActionPointsCircleSprite::Sweep() {
  const int points = HeroActionPoints();
  for (int i = 0; i < static_cast<int>(actionPointTriangles.size()); ++i) {
    if (engine::Object* triangle = actionPointTriangles[static_cast<std::size_t>(i)].get()) {
      if (i >= points) SetDisplayed(*triangle, false);
      else if (!IsDisplayed(*triangle)) SetDisplayed(*triangle, true);
    }
    co_await engine::WaitSeconds{kDelay};
  }
}

int ActionPointsCircleSprite::HeroActionPoints() const {
  auto* hero = object()->getComponentInParent<turn::Character>();
  return hero ? hero->ActionPoints() : 0;
}

bool ActionPointsCircleSprite::IsDisplayed(const engine::Object& triangle) {
  auto* picture = triangle.getComponent<engine::SpriteRenderer>();
  return picture && picture->color.a > 0;
}

// The animator only bends the picture, so the picture's alpha is set here as well.
void ActionPointsCircleSprite::SetDisplayed(engine::Object& triangle, bool displayed) {
  if (auto* animator = triangle.getComponent<engine::Animator>(); animator && animator->hasParameter(kDisplayed))
    animator->setBool(kDisplayed, displayed);
  if (auto* picture = triangle.getComponent<engine::SpriteRenderer>()) picture->setAlpha(displayed ? 1.0f : 0.0f);
}

}  // namespace interface
