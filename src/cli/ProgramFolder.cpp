/*
 * Finds the running executable's folder by reading the /proc/self/exe link; when that fails, the
 * current working directory is used.
 */
#include "cli/ProgramFolder.h"

#include <system_error>

namespace orvelan::cli {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

}  // namespace orvelan::cli
