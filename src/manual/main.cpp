// orvelan-manual: builds one language's user manual as PDF.
//   orvelan-manual CZ|EN <docs/manual folder> <output.pdf>
#include <QGuiApplication>
#include <QDir>

#include <cstdio>

#include "ManualBuilder.h"

// The painting and font code of ManualBuilder needs a QGuiApplication.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The exit code is 2 for a wrong call and 1 for a failed build.
    if (args.size() != 4 || (args[1] != "CZ" && args[1] != "EN")) {
        std::fprintf(stderr, "usage: orvelan-manual CZ|EN <source folder> <output.pdf>\n");
        return 2;
    }
    const QDir source(args[2]);
    orvelan::ManualBuilder builder;
    // The English topics start one page before the page numbers in topics.tsv.
    builder.SetPageShift(args[1] == "EN" ? -1 : 0);
    QString error;
    // The steps run in order and stop at the first failure. The topics come first so that the
    // source's topic keys can be checked.
    if (!builder.ReadTopics(source.filePath("topics.tsv"), &error) ||
        !builder.ReadSource(source.filePath(args[1] == "EN" ? "en.md" : "cz.md"), &error) ||
        !builder.Write(args[3], &error)) {
        std::fprintf(stderr, "orvelan-manual: %s\n", qPrintable(error));
        // On failure any file at the output path is deleted, so no half-written PDF is left
        // behind.
        QFile::remove(args[3]);
        return 1;
    }
    return 0;
}
