// Where the database start-up sends its fixed bilingual messages: the program shows each in
// its message dialog and waits for the user; tests record them.
#pragma once

#include <string>

namespace orvelan {

class StartupMessages {
public:
    virtual ~StartupMessages() = default;
    virtual void Show(const std::string& text) = 0;
};

// The fixed texts (English - Czech); they are shown before the phrase table is available.
namespace startup_text {
inline const char* const kBackupFolderFailed =
    "Failed to create a backup folder. - Nepodařilo se vytvořit složku zálohy.";
inline const char* const kNeitherFound =
    "Neither the database nor its backup has been found, the program terminates. - Databáze ani její záloha "
    "nebyla nalezena, program bude ukončen.";
inline const char* const kRecoveryFailed =
    "The database file is corrupted and its recovery failed, the program will be terminated. - Databázový "
    "soubor je porušen a jeho obnova se nezdařila, program bude ukončen.";
inline const char* const kDamaged = "Damaged database, program will be terminated. - Poškozená databáze, program bude ukončen.";
inline const char* const kDailyFolderFailed =
    "Failed to create a folder for daily backups. - Nepodařilo se vytvořit složku pro denní zálohy.";
inline const char* const kRestored =
    "The database was damaged or deleted, so it was restored from backup. Check the last entered data. - "
    "Databáze byla poškozena nebo smazána, proto byla obnovena ze zálohy. Zkontrolujte naposledy zadaná data.";
// A staged texty.dbm or kelt.dbm that is not usable; the current file stays (text + the file).
inline const char* const kStagedRefused =
    "The staged interpretation texts are not usable and were not taken over; the current texts stay. - "
    "Připravené texty výkladů nejsou použitelné a nebyly převzaty; zůstávají dosavadní texty.";

// A personal.dbm that cannot be written: the start goes on, every change is refused where it
// is made.
inline std::string ReadOnly(const std::string& file) {
    return "The database file " + file +
           " or its folder is read-only: the program shows the data but cannot save changes. Allow writing to "
           "them and start the program again. - Databázový soubor " + file +
           " nebo jeho složka je jen pro čtení: program data zobrazí, ale změny nemůže uložit. Povolte do nich "
           "zápis a spusťte program znovu.";
}
// Added to the restore notice for each damaged file that was kept.
inline std::string DamagedKept(const std::string& file) {
    return "The damaged file was kept as " + file + ". - Poškozený soubor byl uschován jako " + file + ".";
}
// Added to the restore notice when rows entered since the backup were read from the damaged
// file into the restored one.
inline std::string Salvaged(const std::string& base, int persons, int events, int places) {
    const std::string p = std::to_string(persons), e = std::to_string(events), m = std::to_string(places);
    return "Recovered from the damaged " + base + ".dbm: " + p + " persons, " + e + " events, " + m +
           " places. - Z poškozeného souboru " + base + ".dbm obnoveno: osoby " + p + ", události " + e +
           ", místa " + m + ".";
}
}  // namespace startup_text

}  // namespace orvelan
