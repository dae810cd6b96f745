/*
 * Creates one default-built engine on the heap for its owner.
 */
#include "engine/EngineState.h"

namespace orvelan {

std::unique_ptr<EngineState> MakeEngineState() { return std::make_unique<EngineState>(); }

}  // namespace orvelan
