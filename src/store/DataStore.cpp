/*
 * Builds the data store from the database files. Start applies staged files, runs the integrity
 * check, opens the files through OpenForTool and then makes the daily copies. The settings,
 * phrases and interpretation sets are created over the open connections. The language columns
 * chosen by SetLanguage feed the balance texts and the engine table load. Shutdown drops those
 * three objects before closing the files; the destructor calls it again, and that second call
 * finds nothing left to reset or close.
 */
#include "store/DataStore.h"

#include <cctype>

#include "engine/ChartTables.h"
#include "store/EngineTables.h"

namespace orvelan {

DataStore::DataStore(std::filesystem::path programFolder, StartupMessages& messages)
    : files_(std::move(programFolder), messages) {}

DataStore::~DataStore() { Shutdown(); }

StartupResult DataStore::Start() {
    // Staged files replace their targets before the integrity pass, so the check and the backup
    // cover the new files.
    files_.ApplyStagedFiles();
    if (files_.CheckIntegrity() == StartupResult::Terminate) return StartupResult::Terminate;
    OpenForTool();
    // Only a notice is shown here: start-up continues with a store whose changes fail.
    if (PersonalReadOnly()) files_.messages().Show(startup_text::ReadOnly(files_.FilePath("personal").string()));
    DailyCopySettings daily;
    // The daily-copy options are settings, so the copies can only be made after personal.dbm is
    // open.
    daily.enabled = settings_->GetBool("BackDay", false);
    daily.purge = settings_->GetBool("MazatZalohy", false);
    daily.days = settings_->GetInt("MazatZalohyDny", 7);
    files_.MakeDailyCopies(daily);
    return StartupResult::Continue;
}

void DataStore::OpenForTool() {
    files_.Open();
    // settings_ is made before sets_, which keeps a reference to it.
    settings_ = std::make_unique<SettingsStore>(files_.personal());
    phrases_ = std::make_unique<Phrases>(files_.program());
    sets_ = std::make_unique<InterpretationSets>(files_.texty(), *settings_);
    sets_->SelectStored();
}

void DataStore::OpenReadOnly() {
    files_.OpenReadOnly();
    settings_ = std::make_unique<SettingsStore>(files_.personal());
    phrases_ = std::make_unique<Phrases>(files_.program());
    sets_ = std::make_unique<InterpretationSets>(files_.texty(), *settings_, true);
    sets_->SelectStored();
}

bool DataStore::PersonalReadOnly() const { return !files_.Writable("personal"); }

void DataStore::SetLanguage(int language, ChartTables* engine) {
    columns_ = LanguageColumns::For(language);
    if (phrases_) phrases_->SetLanguage(columns_.language);
    // The balance texts are read from program.dbm with the columns of the new language.
    if (engine != nullptr) engine->sumaTexts = EngineTables::LoadSummaryTexts(files_.program(), columns_);
}

void DataStore::ApplyStoredLanguage(ChartTables* engine) {
    SetLanguage(LanguageColumns::FromSetting(settings_->GetString("jazyk", "0")), engine);
}

bool DataStore::ChooseFirstStartLanguage(const std::string& localeName) {
    if (!settings_->GetBool("Prvni", false)) return false;
    // "cs-CZ" (and the POSIX form "cs_CZ.UTF-8"): the language is the part before the
    // first separator.
    std::string code;
    for (char c : localeName) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // For example, "sk_SK.UTF-8" gives "sk", so "jazyk" is "1" and the set is "AstroSK". Any other
    // code, including an empty one, gets English.
    if (code == "cs") {
        settings_->SetString("jazyk", "0");
        sets_->Select("VedurER");
    } else if (code == "sk") {
        settings_->SetString("jazyk", "1");
        sets_->Select("AstroSK");
    } else {
        settings_->SetString("jazyk", "2");
        sets_->Select("AstroEN");
    }
    // Once "Prvni" is cleared, later calls return false and leave the stored language as it is.
    settings_->SetBool("Prvni", false);
    return true;
}

void DataStore::LoadEngineTables(ChartTables& engine) {
    EngineTables::Load(engine, files_.personal(), files_.program(), columns_, *settings_, *phrases_);
}

void DataStore::LoadRulers(ChartTables& engine) { engine.rulers = EngineTables::LoadRulers(*settings_); }

void DataStore::SaveOrbTable(const OrbTable& orbs) { EngineTables::SaveOrbTable(files_.personal(), orbs); }

void DataStore::Shutdown() {
    // sets_ holds a reference to settings_, so it is released first, and all three go before the
    // connections they read.
    sets_.reset();
    phrases_.reset();
    settings_.reset();
    files_.Close();
}

}  // namespace orvelan
