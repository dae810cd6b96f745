// The program's data store as one object: the database files with their start-up and
// shutdown, the settings, the phrases in the current language, the language columns and
// the current interpretation set. The main window owns one.
//
// Start-up:   DataStore store(folder, messages);
//             if (store.Start() == StartupResult::Terminate) -> end the program
// First show: store.ChooseFirstStartLanguage(locale); store.ApplyStoredLanguage(&engine);
//             store.LoadEngineTables(engine);
// Shutdown:   store.Shutdown();
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "store/DatabaseFiles.h"
#include "store/InterpretationSets.h"
#include "store/LanguageColumns.h"
#include "store/Phrases.h"
#include "store/SettingsStore.h"

namespace orvelan {

struct ChartTables;
struct OrbTable;

class DataStore {
public:
    DataStore(std::filesystem::path programFolder, StartupMessages& messages);
    ~DataStore();

    // Staged files, the integrity pass, opening (with the stored interpretation set) and
    // the daily copies. Terminate: an ending message has been shown; end the program.
    // Throws DatabaseError when a file that passed the check lacks a table the store reads
    // (Sets, Fraze, Sady): a fault of the delivered files, not of the user.
    StartupResult Start();
    // True when personal.dbm or its folder cannot be written: the program then shows its data
    // but every change fails (and is reported where it is made).
    bool PersonalReadOnly() const;
    // Opens the files as Start does, without staged files, integrity pass, backups or
    // messages: for tools that work on the databases of a program folder while the
    // program's own start-up is not theirs to run. Throws DatabaseError.
    void OpenForTool();
    // Opens the files read-only for tools that only read them (the command line): nothing is
    // created, converted, seeded or stored, not even the selected interpretation set. Throws
    // DatabaseError.
    void OpenReadOnly();

    // Switches the language: the language columns, the phrases, and the engine's balance
    // texts when an engine is given. Does not store "jazyk".
    void SetLanguage(int language, ChartTables* engine = nullptr);
    // SetLanguage with the stored "jazyk" (default "0").
    void ApplyStoredLanguage(ChartTables* engine = nullptr);
    // While "Prvni" is true: stores the language that the locale name (such as "cs-CZ",
    // "sk_SK.UTF-8", "de-AT") asks for with its interpretation set, and "Prvni" = false.
    // Returns whether it acted.
    bool ChooseFirstStartLanguage(const std::string& localeName);

    // The engine's tables (rulers, minor bodies, orbs, balance texts) and its settings and
    // phrases pointed at this store.
    void LoadEngineTables(ChartTables& engine);
    // Re-reads the sign rulers after a "Vladce" key changed.
    void LoadRulers(ChartTables& engine);
    void SaveOrbTable(const OrbTable& orbs);

    // Closes the connections in the shutdown order. Every row was written when posted.
    void Shutdown();

    DatabaseFiles& files() { return files_; }
    SettingsStore& settings() { return *settings_; }
    Phrases& phrases() { return *phrases_; }
    InterpretationSets& interpretationSets() { return *sets_; }
    const LanguageColumns& columns() const { return columns_; }
    int language() const { return columns_.language; }

private:
    DatabaseFiles files_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Phrases> phrases_;
    std::unique_ptr<InterpretationSets> sets_;
    LanguageColumns columns_ = LanguageColumns::For(language::Czech);
};

}  // namespace orvelan
