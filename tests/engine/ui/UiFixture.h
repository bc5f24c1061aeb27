/*
 * Gives interface tests a tree to measure: a test makes a canvas, hangs nodes under it and
 * compares their rects through expectRect. Objects are created without naming a runtime and still
 * belong to the one the fixture holds, so tests can draw that runtime and need not delete what the
 * helpers return.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// A runtime with a 540 x 960 window and helpers that build small interface trees.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { engine::Camera::setScreenSize(540, 960); }
  // Window size and input are static and would carry over into the next test of the process.
  ~UiFixture() override {
    engine::Camera::setScreenSize(540, 960);
    engine::Input::reset();
  }

  engine::Object* canvas(const std::string& name, int order = 0) {
    engine::Object* o = engine::Object::create(name);
    o->addComponent<engine::ui::Canvas>()->sortingOrder = order;
    return o;
  }

  static engine::ui::RectTransform* rect(engine::Object* o) { return o->getComponent<engine::ui::RectTransform>(); }

  engine::Object* node(const std::string& name, engine::Object* parent, engine::Vec2 size,
                       engine::Vec2 anchor = {0.5f, 0.5f}, engine::Vec2 position = {}) {
    engine::Object* o = engine::Object::create(name, parent);
    auto* r = o->addComponent<engine::ui::RectTransform>();
    // With both anchors at one point sizeDelta is the rect's own size. A test that wants a
    // stretched node moves anchorMax afterwards.
    r->anchorMin = r->anchorMax = anchor;
    r->sizeDelta = size;
    r->anchoredPosition = position;
    return o;
  }

  static engine::ui::UiRect rectOf(engine::Object* o) { return engine::ui::RectTransform::rectOf(*o); }

  engine::Runtime runtime;
};

// Checks the four edges separately, so a failure shows which of them are off.
inline void expectRect(const engine::ui::UiRect& got, engine::Vec2 min, engine::Vec2 max, const std::string& what) {
  EXPECT_NEAR(got.min.x, min.x, 1e-3) << what;
  EXPECT_NEAR(got.min.y, min.y, 1e-3) << what;
  EXPECT_NEAR(got.max.x, max.x, 1e-3) << what;
  EXPECT_NEAR(got.max.y, max.y, 1e-3) << what;
}

}  // namespace testsupport
