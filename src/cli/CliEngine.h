// The engine of one command, set up as the program sets up its own: the settings, orb
// table, sign rulers, minor-body elements and balance texts of the databases in the
// program folder. Only the zodiac is the command's choice (--sidereal).
#pragma once

#include <memory>
#include <string>

#include "engine/EngineState.h"
#include "engine/Settings.h"

namespace orvelan {
class DataStore;
}

namespace orvelan::cli {

class CliEngine {
public:
    // Opens the databases of the program folder read-only (a command never writes them);
    // throws when they cannot be read.
    explicit CliEngine(bool sidereal);
    ~CliEngine();

    EngineState& operator*() { return *engine_; }
    EngineState* operator->() { return engine_.get(); }

private:
    // The stored settings with "Sider" fixed by the command line.
    class ZodiacSettings : public SettingsSource {
    public:
        ZodiacSettings(const SettingsSource& stored, bool sidereal) : stored_(stored), sidereal_(sidereal) {}
        std::string GetString(const std::string& key, const std::string& def) const override;
        bool GetBool(const std::string& key, bool def) const override;

    private:
        bool IsZodiacKey(const std::string& key) const;
        const SettingsSource& stored_;
        bool sidereal_;
    };

    std::unique_ptr<DataStore> store_;
    std::unique_ptr<ZodiacSettings> settings_;
    std::unique_ptr<EngineState> engine_;
};

}  // namespace orvelan::cli
