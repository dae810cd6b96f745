// The version of the SQLite library the store runs on, as the about box names it.
#pragma once

#include <string>

namespace orvelan {

std::string SqliteVersion();

}  // namespace orvelan
