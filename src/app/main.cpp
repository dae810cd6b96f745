// orvelan: the desktop program. Its folder is the program folder: the databases, the backups
// and the manuals live beside the executable, and the program works there whatever folder
// it was started from.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

#include "gui/common/DialogMessages.h"
#include "gui/common/Messages.h"
#include "gui/common/StoreWrite.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "store/DataStore.h"
#include "store/SettingsStore.h"
#include "store/DatabaseError.h"

namespace {

// Qt's own texts (file and colour dialogs, standard buttons) in the interface language, from
// the translations the system ships with Qt (Debian: qt6-translations-l10n). English needs
// none; a missing translation leaves Qt's English texts.
class QtTexts {
public:
    void Apply(int language) {
        if (installed_) QApplication::removeTranslator(&translator_);
        installed_ = false;
        if (language != 0 && language != 1) return;
        const QString name = language == 0 ? QStringLiteral("qtbase_cs") : QStringLiteral("qtbase_sk");
        if (translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installed_ = QApplication::installTranslator(&translator_);
    }

private:
    QTranslator translator_;
    bool installed_ = false;
};

// Every write of the windows reports its own failure and keeps the user's input. A database
// failure that still reaches the event loop (a path that reads while another program holds
// the file, say) is reported here rather than ending the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const orvelan::DatabaseError& e) {
            orvelan::ReportStoreFailure(e);
            return false;
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelan"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELAN_VERSION));
    QDir::setCurrent(QApplication::applicationDirPath());

    orvelan::DialogMessages messages;
    orvelan::Program program(QDir::currentPath(), messages);
    try {
        if (!program.Start()) return 1;
    } catch (const orvelan::DatabaseError& e) {
        // The file and the reason, not the statement that failed.
        orvelan::ReportStartFailure(e);
        return 1;
    } catch (const std::exception& e) {
        // A delivered database without a table the program reads: nothing can run.
        orvelan::Tell(QString::fromUtf8(e.what()));
        return 1;
    }
    QtTexts qtTexts;
    qtTexts.Apply(program.store().settings().GetInt("jazyk", 0));
    QObject::connect(&program.MainWindow(), &orvelan::TFrmHlavni::LanguageApplied,
                     [&qtTexts](int language) { qtTexts.Apply(language); });
    program.MainWindow().show();
    return app.exec();
}
