#pragma once
#include <cstdint>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Runtime.h"
#include "engine/base/Log.h"
#include "interface/MenuManager.h"

namespace interface {

template <class T = void>
class Menu;

// The base of every screen of the screen stack: `Menu<>`. The screen's object also carries
// a Canvas and may carry an AudioSource with its opening sound.
template <>
class Menu<void> : public engine::Component {
 public:
  // Closing destroys the screen; when false it is only hidden and keeps its state.
  bool DestroyWhenClosed = true;
  // Opening it hides the screens under it, down to the first one that hides its own.
  bool DisableMenusUnderneath = true;

  virtual void OnBackPressed() = 0;
  // The screen's class name, for the stack's messages.
  virtual std::string TypeName() const = 0;

  // Closed during this frame: a second press of a close button or of the back key in the
  // same frame must not reach it, nor the screen under it.
  bool IsClosing() const { return closedInFrame_ >= 0 && closedInFrame_ == engine::Time::frameCount(); }

  template <class S>
  static void describeMenuFields(engine::Fields<S>& f) {
    f.add("DestroyWhenClosed", &Menu<void>::DestroyWhenClosed)
        .add("DisableMenusUnderneath", &Menu<void>::DisableMenusUnderneath);
  }

 private:
  friend class MenuManager;
  std::int64_t closedInFrame_ = -1;
};

// The base of a screen class T: one live screen of the type at a time, opened and closed
// through the scene's MenuManager. T names itself with `static constexpr const char*
// kTypeName`, the name of its template slot.
template <class T>
class Menu : public Menu<void> {
 public:
  static inline T* instance = nullptr;

  static void Open();
  static void Close();
  static bool IsOpen();

  void OnBackPressed() override { Close(); }
  std::string TypeName() const override { return T::kTypeName; }

  static void describeFields(engine::Fields<T>& f) { describeMenuFields(f); }

 protected:
  void awake() override { instance = static_cast<T*>(this); }
  // Only the screen that holds the slot clears it: a fresh copy may already hold it.
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  // The instance, unless its object is on its way out at the end of this frame.
  static T* liveInstance() {
    return instance && !instance->object()->destroyRequested() ? instance : nullptr;
  }
};

template <class T>
void Menu<T>::Open() {
  MenuManager* manager = MenuManager::instance;
  if (!manager) {
    engine::Log::error(std::string("Cannot open menu ") + T::kTypeName + ": the scene has no MenuManager");
    return;
  }
  if (T* live = liveInstance()) {
    live->object()->setActive(true);
  } else {
    instance = nullptr;
    if (!manager->CreateMenu(T::kTypeName)) return;
    if (!liveInstance()) {
      engine::Log::error(std::string("The template of ") + T::kTypeName + " has no " + T::kTypeName + " component");
      return;
    }
  }
  manager->PlayOpeningSound(*instance);
  manager->OpenMenu(*instance);
}

template <class T>
void Menu<T>::Close() {
  if (instance && instance->IsClosing()) return;
  T* live = liveInstance();
  if (!live) {
    engine::Log::error(std::string("Trying to close menu ") + T::kTypeName + " but Instance is null");
    return;
  }
  if (MenuManager::instance) MenuManager::instance->CloseMenu(*live);
}

template <class T>
bool Menu<T>::IsOpen() {
  T* live = liveInstance();
  return live && MenuManager::instance && MenuManager::instance->IsOpen(*live);
}

}  // namespace interface
