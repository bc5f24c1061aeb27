/*
 * Checks objects and components over their whole life: the order of lifecycle calls, lookups by
 * id, name, path and type, handles, parenting and scene clearing. Recorders write each call they
 * get into a shared journal, and a test compares that journal with the expected sequence. Enabling
 * and disabling act at once, start and update come with a driver step, and destruction waits for
 * the end of the frame unless a test calls destroyPending or clearScene. Starts of a frame come
 * before its updates, and both follow creation and attach order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/objects/Component.h"
#include "engine/time/FrameDriver.h"
#include "engine/objects/Runtime.h"
#include "support/Recorder.h"

using engine::Handle;
using engine::Object;
using testsupport::LifecycleRecorder;

namespace {

struct Marker : engine::Component {};
// Derived from Marker, so a lookup for Marker must find it as well, but not the other way round.
struct SpecialMarker : Marker {};
// A second base, so a component and its interface sit at different addresses.
struct Pressable {
  virtual ~Pressable() = default;
};
struct PressableMarker : Marker, Pressable {};

// On an active object the recorder has no journal yet while it is attached, so awake and onEnable
// go unrecorded and the journal begins with what follows.
LifecycleRecorder* addRecorder(Object* o, std::vector<std::string>& journal, const std::string& label) {
  auto* r = o->addComponent<LifecycleRecorder>();
  r->journal = &journal;
  r->label = label;
  return r;
}

class ObjectTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the runtime, whose end destroys the recorders
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
};

TEST_F(ObjectTest, LifecycleRunsInOrderAcrossFrames) {
  Object* o = Object::create("a");
  // Fields are set after the component is attached, so awake is not journaled here;
  // attach on an inactive object to see the whole sequence.
  o->setActive(false);
  addRecorder(o, journal, "a");
  EXPECT_TRUE(journal.empty()) << "nothing runs on an inactive object";
  o->setActive(true);
  // The first of the two frames brings start and an update, the second only an update.
  driver.step(2);
  o->setActive(false);
  o->setActive(true);
  o->destroy();
  EXPECT_TRUE(runtime.find(o->instanceId())) << "destruction waits for the end of the frame";
  driver.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:onEnable", "a:start", "a:update",
                                                "a:update", "a:onDisable", "a:onEnable", "a:onDisable",
                                                "a:onDestroy"}))
      << "an object asked to be destroyed gets no more updates";
}

TEST_F(ObjectTest, DisabledComponentSkipsUpdateButStaysListed) {
  Object* o = Object::create("a");
  auto* r = addRecorder(o, journal, "a");
  // The disable call comes at once, before the first frame, so not even start is recorded
  // afterwards.
  r->setEnabled(false);
  driver.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:onDisable"}));
  EXPECT_EQ(o->getComponents<LifecycleRecorder>().size(), 1u);
}

// Updates a sibling of its own object's runtime when told to, to disturb the frame.
struct Meddler : engine::Component {
  // The action to run during the updates; when empty, the component does nothing.
  std::function<void()> onUpdate;
  void update() override {
    if (onUpdate) onUpdate();
  }
};

TEST_F(ObjectTest, UpdatesFollowCreationThenAttachOrderWhateverTheEnableOrder) {
  Object* first = Object::create("first");
  Object* second = Object::create("second");
  auto* late = addRecorder(first, journal, "first.1");
  late->setEnabled(false);
  addRecorder(second, journal, "second.1");
  first->setActive(false);
  addRecorder(first, journal, "first.2");
  // Only second.1 runs here, so it has its start behind it and shows just an update in the frame
  // that is checked.
  driver.step();
  first->setActive(true);
  // Enabled last, yet first.1 must run before first.2, because it was attached earlier.
  late->setEnabled(true);
  journal.clear();
  driver.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first.1:start", "first.2:start", "first.1:update", "first.2:update",
                                                "second.1:update"}));
}

TEST_F(ObjectTest, UpdateOrderHoldsWhenMostComponentsLeaveAndSomeComeBack) {
  std::vector<LifecycleRecorder*> recorders;
  for (int i = 0; i < 9; ++i) recorders.push_back(addRecorder(Object::create("o"), journal, std::to_string(i)));
  driver.step();
  // Seven of nine leave, which keeps 3 and 6; then 5 and 1 return in reverse order and must still
  // update as 1, 5, 6.
  for (int i : {0, 1, 2, 4, 5, 7, 8}) recorders[static_cast<std::size_t>(i)]->setEnabled(false);
  for (int i : {5, 1}) recorders[static_cast<std::size_t>(i)]->setEnabled(true);
  // Asked to go before the frame, number 3 gets no update in it, and its onDisable and onDestroy
  // come after the updates of the others.
  recorders[3]->object()->destroy();
  journal.clear();
  driver.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"1:update", "5:update", "6:update", "3:onDisable", "3:onDestroy"}));
  journal.clear();
  driver.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"1:update", "5:update", "6:update"}));
}

TEST_F(ObjectTest, WhatIsEnabledOrAddedDuringAFrameRunsFromTheNext) {
  Object* o = Object::create("a");
  auto* meddler = o->addComponent<Meddler>();
  LifecycleRecorder* waiting = addRecorder(Object::create("b"), journal, "b");
  waiting->setEnabled(false);
  meddler->onUpdate = [&] {
    waiting->setEnabled(true);
    addRecorder(o, journal, "a");
    meddler->onUpdate = nullptr;
  };
  // Drops the onDisable that the setup wrote, so that only the calls of the next frame are
  // compared.
  journal.clear();
  driver.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"b:onEnable"})) << "neither starts nor updates yet";
  journal.clear();
  driver.step();
  // The recorder on "a" was added after "b" was enabled but starts first, since its object was
  // created first.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update"}));
}

TEST_F(ObjectTest, AComponentFreedDuringTheUpdatesIsNotCalled) {
  // Created before the doomed object, so its update runs first and the scene is cleared while the
  // other's update is still due.
  auto* meddler = Object::create("clearer")->addComponent<Meddler>();
  addRecorder(Object::create("doomed"), journal, "doomed");
  driver.step();
  meddler->onUpdate = [&] { runtime.clearScene(); };
  journal.clear();
  driver.step();
  // No update in the journal: clearing ends the recorder at once, in the middle of the frame's
  // updates.
  EXPECT_EQ(journal, (std::vector<std::string>{"doomed:onDisable", "doomed:onDestroy"}));
  EXPECT_EQ(runtime.objectCount(), 0u);
}

TEST_F(ObjectTest, ObjectsAreFoundByIdAndNameWhateverLeavesAroundThem) {
  // The last ones, then some in the middle, then the first: the table's holes come and go.
  const std::vector<std::vector<int>> waves = {{7, 6}, {2, 4}, {0}, {1, 3}};
  std::vector<Object*> objects;
  for (int i = 0; i < 8; ++i) objects.push_back(Object::create("o" + std::to_string(i)));
  // The ids are noted up front, because a destroyed object can no longer be asked for its own.
  std::vector<engine::InstanceId> ids;
  for (Object* o : objects) ids.push_back(o->instanceId());
  std::vector<bool> gone(objects.size(), false);
  for (const auto& wave : waves) {
    for (int i : wave) {
      objects[static_cast<std::size_t>(i)]->destroy();
      gone[static_cast<std::size_t>(i)] = true;
    }
    // Completes the destruction without a frame, so each wave is checked right after it leaves.
    runtime.destroyPending();
    std::size_t left = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const Object* byId = runtime.find(ids[i]);
      const Object* byName = runtime.findByName("o" + std::to_string(i));
      EXPECT_EQ(byId == nullptr, gone[i]) << i;
      // For a destroyed object both lookups give null, and for a living one both give the same
      // object.
      EXPECT_EQ(byName, byId) << i;
      left += gone[i] ? 0 : 1;
    }
    EXPECT_EQ(runtime.objectCount(), left);
  }
  Object* later = Object::create("later");
  EXPECT_EQ(runtime.find(later->instanceId()), later);
  // Number 5 is in none of the waves, so it alone remains, ahead of the object created after the
  // holes were made.
  EXPECT_EQ(runtime.roots(), (std::vector<Object*>{objects[5], later}));
}

TEST_F(ObjectTest, HandlesReadAsNoneOnlyAfterTheFrameEnds) {
  Object* parent = Object::create("parent");
  Object* child = Object::create("child", parent);
  Handle<Object> parentHandle(parent), childHandle(child);
  auto* marker = child->addComponent<Marker>();
  Handle<Marker> markerHandle(marker);
  // Taken while both objects live, for the lookup by id after they are gone.
  const auto parentId = parent->instanceId(), childId = child->instanceId();
  EXPECT_NE(parentId, childId);

  parent->destroy();
  parent->destroy();  // asking twice is harmless
  // The handles still hold until the frame ends, the child's too, though only its parent was asked
  // to go.
  EXPECT_TRUE(parentHandle && childHandle && markerHandle);
  driver.step();
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childHandle) << "the subtree goes with its root";
  EXPECT_FALSE(markerHandle);
  EXPECT_EQ(runtime.find(childId), nullptr);
}

TEST_F(ObjectTest, AHandleStaysNoneWhenWhatCameAfterTakesTheFreedPlace) {
  Handle<Object> gone(Object::create("gone"));
  gone->destroy();
  driver.step();
  std::vector<Handle<Object>> later;
  // Several new objects make it likely that one lands where the freed one was; the old handle must
  // not come back to life through it.
  for (int i = 0; i < 4; ++i) later.emplace_back(Object::create("later"));
  EXPECT_FALSE(gone);
  for (const auto& handle : later) EXPECT_TRUE(handle);
  EXPECT_FALSE(gone == later.front()) << "a dead handle equals none, not what came after";
}

TEST_F(ObjectTest, RemovedComponentIsListedUntilTheFrameEnds) {
  Object* o = Object::create("a");
  auto* first = o->addComponent<Marker>();
  o->addComponent<SpecialMarker>();
  first->destroy();
  EXPECT_EQ(o->getComponents<Marker>().size(), 2u);
  driver.step();
  auto left = o->getComponents<Marker>();
  ASSERT_EQ(left.size(), 1u);
  // The component left must be the derived one, which shows that the right one of the two was
  // removed.
  EXPECT_NE(dynamic_cast<SpecialMarker*>(left[0]), nullptr);
}

TEST_F(ObjectTest, LookupsByTypeFollowAddsAndRemovals) {
  Object* o = Object::create("a");
  auto* plain = o->addComponent<Marker>();
  // Looks for the type before there is one, so a remembered "none" would show up as an error once
  // the component is added.
  EXPECT_EQ(o->getComponent<SpecialMarker>(), nullptr);
  EXPECT_EQ(o->getComponents<Marker>().size(), 1u);
  auto* special = o->addComponent<SpecialMarker>();
  EXPECT_EQ(o->getComponent<SpecialMarker>(), special);
  EXPECT_EQ(o->getComponents<Marker>(), (std::vector<Marker*>{plain, special}));
  plain->destroy();
  driver.step();
  EXPECT_EQ(o->getComponent<Marker>(), special);
  // Starts with three entries, so the check shows that this overload replaces the contents instead
  // of appending to them.
  std::vector<Marker*> reused{plain, plain, plain};
  o->getComponents(reused);
  EXPECT_EQ(reused, std::vector<Marker*>{special});
}

TEST_F(ObjectTest, LookupsOfAnInterfaceKeepAttachOrderAsComponentsLeaveFromTheMiddle) {
  Object* o = Object::create("a");
  std::vector<PressableMarker*> added{o->addComponent<PressableMarker>(), o->addComponent<PressableMarker>()};
  // This lookup comes before the third component is attached, so the later ones must reflect both
  // an addition and a removal.
  EXPECT_EQ(o->getComponents<Pressable>().size(), 2u);
  added.push_back(o->addComponent<PressableMarker>());
  // Takes out the middle one, so the two left must keep their attach order.
  added[1]->destroy();
  driver.step();
  // The interface pointers differ from the component pointers in address, so the expected values
  // are converted by a cast.
  EXPECT_EQ(o->getComponents<Pressable>(),
            (std::vector<Pressable*>{static_cast<Pressable*>(added[0]), static_cast<Pressable*>(added[2])}));
  EXPECT_EQ(o->getComponents<Marker>(),
            (std::vector<Marker*>{static_cast<Marker*>(added[0]), static_cast<Marker*>(added[2])}));
}

TEST_F(ObjectTest, ComponentLookupsInChildrenAndParents) {
  Object* root = Object::create("root");
  Object* a = Object::create("a", root);
  Object* b = Object::create("b", a);
  Object* hidden = Object::create("hidden", root);
  auto* inB = b->addComponent<Marker>();
  auto* inHidden = hidden->addComponent<SpecialMarker>();
  hidden->setActive(false);

  // The plain lookup covers the object itself and does not go down to its children.
  EXPECT_EQ(root->getComponent<Marker>(), nullptr);
  EXPECT_EQ(root->getComponentInChildren<Marker>(), inB);
  EXPECT_EQ(root->getComponentsInChildren<Marker>().size(), 1u) << "inactive children are skipped";
  EXPECT_EQ(root->getComponentsInChildren<Marker>(true).size(), 2u);
  // Passing true includes inactive children, and the only special marker sits on one.
  EXPECT_EQ(root->getComponentInChildren<SpecialMarker>(true), inHidden);
  EXPECT_EQ(b->getComponentInParent<Marker>(), inB) << "the object itself counts";
  // The path starts below the object that is asked, so the root's own name is not part of it.
  EXPECT_EQ(root->findByPath("a/b"), b);
  EXPECT_EQ(root->findByPath("a/x"), nullptr);
}

TEST_F(ObjectTest, WorldTransformFollowsParentsAndReparentingKeepsIt) {
  Object* board = Object::create("board");
  board->localPosition = {1, 2, 0};
  board->localScale = {2, 2, 1};
  Object* square = Object::create("square", board);
  square->localPosition = {1, -1, 0};
  // The board's scale applies to the offset first: 1 + 2 * 1 = 3 and 2 + 2 * -1 = 0.
  EXPECT_EQ(square->worldPosition(), (engine::Vec3{3, 0, 0}));

  Object* other = Object::create("other");
  other->localPosition = {-5, 0, 0};
  // With true the world transform is kept and the local one worked out anew: x becomes 3 - (-5) =
  // 8 under the new parent.
  square->setParent(other, true);
  EXPECT_EQ(square->worldPosition(), (engine::Vec3{3, 0, 0}));
  EXPECT_EQ(square->localPosition, (engine::Vec3{8, 0, 0}));
  EXPECT_EQ(square->worldScale(), (engine::Vec3{2, 2, 1}));
}

TEST_F(ObjectTest, DeactivatingAParentDisablesTheSubtreeOnce) {
  Object* root = Object::create("root");
  Object* child = Object::create("child", root);
  addRecorder(child, journal, "child");
  journal.clear();
  root->setActive(false);
  child->setActive(false);  // already inactive in the hierarchy: no second onDisable
  // The child was also switched off by itself, so bringing back its parent must not enable it.
  root->setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child:onDisable"}));
  child->setActive(true);
  EXPECT_EQ(journal.back(), "child:onEnable");
}

TEST_F(ObjectTest, SceneClearKeepsPersistentObjects) {
  Object* kept = Object::create("kept");
  kept->persistent = true;
  Handle<Object> gone(Object::create("gone"));
  // Takes effect at once, so the handle reads as none without a frame in between.
  runtime.clearScene();
  EXPECT_FALSE(gone);
  EXPECT_EQ(runtime.findByName("kept"), kept);
}

}  // namespace
