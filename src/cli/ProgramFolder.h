// The program folder: the folder of the running executable, which holds the databases.
#pragma once

#include <filesystem>

namespace orvelan::cli {

std::filesystem::path ProgramFolder();

}  // namespace orvelan::cli
