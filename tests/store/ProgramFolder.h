// A temporary program folder holding copies of the five databases that the build generated.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/DatabaseFiles.h"
#include "store/StartupMessages.h"
#include "store/TempFolder.h"

namespace orvelan::testing {

// Keeps each text handed to Show in shown, in arrival order, so a test can assert on the startup
// messages instead of displaying them.
class RecordedMessages : public StartupMessages {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class ProgramFolder : public TempFolder {
public:
    // Copies each name in DatabaseFiles::kBaseNames, with ".dbm" appended, from the build's
    // program folder into the new folder.
    ProgramFolder() {
        for (const char* base : DatabaseFiles::kBaseNames) {
            const std::string name = std::string(base) + ".dbm";
            std::filesystem::copy_file(std::filesystem::path(ORVELAN_PROGRAM_DIR) / name, path() / name);
        }
    }
    std::filesystem::path File(const std::string& base) const { return path() / (base + ".dbm"); }
    std::filesystem::path Backup(const std::string& base) const { return path() / "BackUp" / (base + ".dbm"); }
};

}  // namespace orvelan::testing
