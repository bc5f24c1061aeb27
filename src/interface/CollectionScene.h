#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"

namespace interface {

// What the box and hero collections share: how a visit starts and how it goes back home.

// The visit reported, the banner hidden and the scene's music faded in.
void EnterCollection(const std::string& screenName, const engine::ClipRef& music);
// This frame's back key is the scene's own: pressed, and no screen took it.
bool BackKeyLeavesCollection();
// Home loads and switches in at once, the panel shown meanwhile; only the first call acts.
void LeaveCollectionForHome(engine::Component& host, bool& isLoading, const engine::ObjectRef& loadingHomePanel);

}  // namespace interface
