/*
 * Builds one command's engine from the databases of the program folder. They are opened read-only,
 * and start-up messages are dropped. The stored language and engine tables are then loaded, and
 * the engine is given a settings view in which only "Sider" comes from the command line and every
 * other key comes from the stored settings.
 */
#include "cli/CliEngine.h"

#include "cli/ProgramFolder.h"
#include "store/DataStore.h"
#include "store/StartupMessages.h"

namespace orvelan::cli {

namespace {
// Opening for a tool shows no start-up messages; a failure is thrown instead.
class NoMessages : public StartupMessages {
public:
    void Show(const std::string&) override {}
};
// One shared sink for every CliEngine; it holds no state.
NoMessages gNoMessages;
}  // namespace

CliEngine::CliEngine(bool sidereal)
    : store_(std::make_unique<DataStore>(ProgramFolder(), gNoMessages)), engine_(MakeEngineState()) {
    store_->OpenReadOnly();
    store_->ApplyStoredLanguage(engine_.get());
    store_->LoadEngineTables(*engine_);
    // The wrapper holds a reference to the store's settings, so it must not outlive store_.
    settings_ = std::make_unique<ZodiacSettings>(store_->settings(), sidereal);
    engine_->settings = settings_.get();
}

CliEngine::~CliEngine() = default;

bool CliEngine::ZodiacSettings::IsZodiacKey(const std::string& key) const {
    const CaseInsensitiveLess less;
    // Equal under case-insensitive order means neither key is less than the other, so "sider" and
    // "SIDER" are also taken as the zodiac key.
    return !less(key, "Sider") && !less("Sider", key);
}

std::string CliEngine::ZodiacSettings::GetString(const std::string& key, const std::string& def) const {
    if (IsZodiacKey(key)) return sidereal_ ? "1" : "0";
    return stored_.GetString(key, def);
}

bool CliEngine::ZodiacSettings::GetBool(const std::string& key, bool def) const {
    if (IsZodiacKey(key)) return sidereal_;
    return stored_.GetBool(key, def);
}

}  // namespace orvelan::cli
