/*
 * Plays input into a running interface and steps the frames it needs before returning, so a caller
 * can look at the result straight away. A tap by path goes from the node to its centre in pixels
 * and then to tapAt.
 */
#include "engine/ui/UiHarness.h"

#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// A tap's press shows in the first frame, its release in the next; one more lets it be handled.
constexpr int kTapFrames = 3;
constexpr int kBackFrames = 2;
}  // namespace

Object* UiHarness::find(const std::string& path) const {
  const std::size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (Object* root : runtime_.roots()) {
    // Several roots may share a name: when the rest of the path is not found under one, the search
    // goes on to the next.
    if (root->name != rootName || root->destroyRequested()) continue;
    if (slash == std::string::npos) return root;
    if (Object* found = root->findByPath(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::optional<Vec2> UiHarness::centerOf(const Object& node) {
  const Canvas* canvas = Canvas::of(node);
  if (!canvas) return std::nullopt;
  return canvas->toPixels(RectTransform::rectOf(node).center());
}

bool UiHarness::tap(const std::string& path) {
  Object* node = find(path);
  const auto center = node ? centerOf(*node) : std::nullopt;
  // This also catches a node that exists but is under no canvas.
  if (!center) {
    Log::error("No interface node \"" + path + "\" to tap");
    return false;
  }
  tapAt(*center);
  return true;
}

void UiHarness::tapAt(Vec2 pixel) {
  Input::tap(pixel);
  step(kTapFrames);
}

void UiHarness::pressBack() {
  Input::queueBack();
  step(kBackFrames);
}

}  // namespace engine::ui
