/*
 * Creates one persistent host object on first use and runs the reward coroutines on it.
 */
#include "services/RewardHost.h"

#include "engine/objects/Object.h"

namespace services {

void RewardHost::Run(engine::Routine reward) {
  if (!instance_) {
    engine::Object* host = engine::Object::create("RewardHost");
    host->persistent = true;
    instance_ = host->addComponent<RewardHost>();
  }
  instance_->startRoutine(std::move(reward));
}

void RewardHost::onDestroy() {
  // Forgetting a destroyed host lets the next Run create a new one.
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace services
