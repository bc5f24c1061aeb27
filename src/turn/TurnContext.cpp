#include "turn/TurnContext.h"

namespace turn {

namespace {
TurnContext nothing;
TurnContext* installed = nullptr;
}  // namespace

TurnContext& TurnContext::instance() { return installed ? *installed : nothing; }

void TurnContext::set(TurnContext* context) { installed = context; }

ScopedTurnContext::ScopedTurnContext(TurnContext& context) : previous_(installed) { installed = &context; }

ScopedTurnContext::~ScopedTurnContext() { installed = previous_; }

}  // namespace turn
