// orvelan: the desktop program. Its folder is the program folder: the databases, the backups
// and the manuals live beside the executable, and the program works there whatever folder
// it was started from.
#include <QApplication>
#include <QDir>

#include <exception>

#include "gui/common/Messages.h"
#include "gui/common/DialogMessages.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelan"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELAN_VERSION));
    QDir::setCurrent(QApplication::applicationDirPath());

    orvelan::DialogMessages messages;
    orvelan::Program program(QDir::currentPath(), messages);
    try {
        if (!program.Start()) return 1;
    } catch (const std::exception& e) {
        // A delivered database without a table the program reads: nothing can run.
        orvelan::Tell(QString::fromUtf8(e.what()));
        return 1;
    }
    program.MainWindow().show();
    return app.exec();
}
