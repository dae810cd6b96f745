// orvelan: the desktop program. Its folder is the program folder: the databases, the backups
// and the manuals live beside the executable, and the program works there whatever folder
// it was started from.
#include <QApplication>
#include <QDir>

#include <exception>

#include "gui/common/DialogMessages.h"
#include "gui/common/Messages.h"
#include "gui/common/StoreWrite.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "store/DatabaseError.h"

namespace {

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
    program.MainWindow().show();
    return app.exec();
}
