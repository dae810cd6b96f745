/*
 * Turns a DatabaseError into a message and runs writes that may throw one. StoreWrite and the
 * report functions build the message from a lead phrase, the file's path, a reason phrase chosen
 * by the error's cause and, when the input is kept, a note that the form still holds it; Tell
 * shows the result. Each phrase comes from Phrase, and the fixed two-language texts below stand in
 * when Phrase gives an empty string. StoreQuietly runs the same kind of write but reports nothing.
 */
#include "gui/common/StoreWrite.h"

#include <QDir>

#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "store/DatabaseError.h"

namespace orvelan {

namespace {

using Cause = DatabaseError::Cause;

// ReadOnly and HotJournal share one phrase; Other and any cause not listed get the general phrase
// 3107.
int ReasonPhrase(Cause cause) {
    switch (cause) {
        case Cause::Busy: return 3101;
        case Cause::ReadOnly:
        case Cause::HotJournal: return 3102;
        case Cause::DiskFull: return 3103;
        case Cause::Damaged: return 3104;
        case Cause::InputOutput: return 3105;
        case Cause::CannotOpen: return 3106;
        case Cause::Other: break;
    }
    return 3107;
}

// The texts of phrases 3100-3109 for a start-up that has no phrases yet.
const char* FixedText(int id) {
    switch (id) {
        case 3100: return "The change could not be saved in the file - Změnu se nepodařilo uložit do souboru";
        case 3101: return "Another program is using the file. Close it and save again. - Soubor právě používá jiný "
                          "program. Zavřete ho a uložte znovu.";
        case 3102: return "The file or its folder cannot be written to. Allow writing and save again. - Do souboru "
                          "nebo do jeho složky nelze zapisovat. Povolte zápis a uložte znovu.";
        case 3103: return "The disk is full. - Na disku není místo.";
        case 3104: return "The file is damaged; the program restores it from the backup at its next start. - "
                          "Soubor je poškozený; při příštím spuštění ho program obnoví ze zálohy.";
        case 3105: return "The file could not be read or written (input/output error). - Soubor se nepodařilo "
                          "přečíst nebo zapsat (chyba vstupu a výstupu).";
        case 3106: return "The file or its folder cannot be opened. - Soubor nebo jeho složku nelze otevřít.";
        case 3107: return "Database error - Chyba databáze";
        case 3108: return "What you entered stays in the form; you can save it again. - Zadané údaje zůstaly ve "
                          "formuláři, můžete je uložit znovu.";
        case 3109: return "The database could not be opened - Databázi se nepodařilo otevřít";
        // Any other id gives an empty text.
        default: return "";
    }
}

// Used for every phrase here, so a failure before the phrases are loaded is still reported with a
// readable text.
QString Text(int id) {
    const QString text = Phrase(id);
    return text.isEmpty() ? QString::fromUtf8(FixedText(id)) : text;
}

QString FailureText(const DatabaseError& error, Kept kept, int lead) {
    QString text = Text(lead);
    // The path line is added only when the error names a file.
    if (!error.file().empty()) text += QStringLiteral(":\n") + QDir::toNativeSeparators(QString::fromStdString(error.file()));
    text += QStringLiteral("\n\n");
    const int reason = ReasonPhrase(error.cause());
    text += Text(reason);
    // SQLite's words help where the reason has no plain name of its own.
    if (reason == 3107) text += QStringLiteral(": ") + QString::fromStdString(error.reason());
    // Only Kept::Input adds the note that the entries can be saved again.
    if (kept == Kept::Input) text += QStringLiteral("\n\n") + Text(3108);
    return text;
}

}  // namespace

QString StoreFailureText(const DatabaseError& error, Kept kept) { return FailureText(error, kept, 3100); }

void ReportStoreFailure(const DatabaseError& error, Kept kept) { Tell(StoreFailureText(error, kept)); }

// A start-up failure leads with phrase 3109 and never adds the note about kept input.
void ReportStartFailure(const DatabaseError& error) { Tell(FailureText(error, Kept::Nothing, 3109)); }

// Only DatabaseError is caught; any other exception passes to the caller without a message.
bool StoreWrite(const std::function<void()>& write, Kept kept) {
    try {
        write();
        return true;
    } catch (const DatabaseError& e) {
        ReportStoreFailure(e, kept);
        return false;
    }
}

// The failure is only returned as false; the caller decides whether the user hears of it.
bool StoreQuietly(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

}  // namespace orvelan
