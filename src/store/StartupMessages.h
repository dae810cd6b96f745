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
}  // namespace startup_text

}  // namespace orvelan
