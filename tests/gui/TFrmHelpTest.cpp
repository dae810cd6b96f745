// The help window on a small generated manual: which page a request shows in each language,
// the contents and zoom buttons, and the notice when the manual is missing.
#include <QtTest>

#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include "gui/common/TFrmDotaz.h"
#include "gui/help/TFrmHelp.h"
#include "gui/common/UiContext.h"

using namespace orvelan;

namespace {

// Writes an A5 PDF with the given number of pages, each marked with its 1-based number, so a case
// can load a manual of known page count.
void WriteManual(const QString& path, int pages) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    QPainter p(&writer);
    for (int i = 1; i <= pages; ++i) {
        // The writer starts on page one; newPage adds each later page.
        if (i > 1) writer.newPage();
        p.drawText(QPointF(100, 100), QString::number(i));
    }
}

}  // namespace

// Slots run in declaration order and share TFrmHelp::Instance() and dir_. The manuals written in
// englishManualOpensOnePageEarlier stay for the cases after it, and the missing-manual case relies
// on running before them.
class TFrmHelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Manuals are looked up by name in the current directory, so it is switched to dir_ and this
    // path is restored at the end.
    QString oldDir_;
    MapSettings settings_;
    MapPhrases phrases_;

    // Stores the language under jazyk; 0, 1 and 2 are the Czech, Slovak and English rows of the
    // tables below.
    void SetLanguage(int language) { settings_.Set("jazyk", std::to_string(language)); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        oldDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        UiContext::SetSettings(&settings_);
        UiContext::SetPhrases(&phrases_);
        phrases_.Set(1194, "Manual chybi.");
        phrases_.Set(1661, "Napoveda");
    }
    void cleanupTestCase() {
        // The shared help window closes before the working directory is put back.
        TFrmHelp::Instance().close();
        QDir::setCurrent(oldDir_);
    }

    void pageOffset_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("shown");
        QTest::newRow("Czech") << 14 << 0 << 14;
        QTest::newRow("Slovak reads the Czech manual") << 14 << 1 << 14;
        // English shows one page earlier than the Czech number requested: 14 becomes 13.
        QTest::newRow("English one page earlier") << 14 << 2 << 13;
        // Request 1 in English gives 0, which means no page.
        QTest::newRow("English page 1 is no page") << 1 << 2 << 0;
        // A request of 0 stays 0 in every language.
        QTest::newRow("no request") << 0 << 0 << 0;
        QTest::newRow("no request in English") << 0 << 2 << 0;
    }
    void pageOffset() {
        QFETCH(int, requested);
        QFETCH(int, language);
        QFETCH(int, shown);
        QCOMPARE(TFrmHelp::PageToShow(requested, language), shown);
    }

    void manualNames() {
        // Czech and Slovak both take the Czech file while no Slovak file is in the current
        // directory.
        QCOMPARE(TFrmHelp::ManualFileName(0), QString("OV5ManualCZ.pdf"));
        QCOMPARE(TFrmHelp::ManualFileName(1), QString("OV5ManualCZ.pdf"));
        QCOMPARE(TFrmHelp::ManualFileName(2), QString("OV5ManualEN.pdf"));
        // A Slovak manual, when one is delivered, serves the Slovak interface.
        QTemporaryDir folder;
        const QString previous = QDir::currentPath();
        // An empty OV5ManualSK.pdf in a fresh directory is enough to change the name chosen for
        // language 1.
        QDir::setCurrent(folder.path());
        QFile sk(QStringLiteral("OV5ManualSK.pdf"));
        QVERIFY(sk.open(QIODevice::WriteOnly));
        sk.close();
        QCOMPARE(TFrmHelp::ManualFileName(1), QString("OV5ManualSK.pdf"));
        QCOMPARE(TFrmHelp::ManualFileName(0), QString("OV5ManualCZ.pdf"));
        // Back to dir_, which later cases rely on.
        QDir::setCurrent(previous);
    }

    void missingManualShowsTheNoticeAndNoWindow() {
        SetLanguage(0);
        QString notice;
        // The notice opens modally inside ShowHelp, so a timer queued before the call reads it and
        // closes it.
        QTimer::singleShot(0, [&notice] {
            notice = TFrmDotaz::Instance().Memo1()->toPlainText();
            TFrmDotaz::Instance().ButtOK()->click();
        });
        TFrmHelp::ShowHelp(14);
        QCOMPARE(notice, QString("Manual chybi."));
        // No manual is in dir_ yet, so the help window never shows.
        QVERIFY(!TFrmHelp::Instance().isVisible());
    }

    void englishManualOpensOnePageEarlier() {
        // Page counts of 20 and 19 tell which file was loaded.
        WriteManual(dir_.filePath("OV5ManualCZ.pdf"), 20);
        WriteManual(dir_.filePath("OV5ManualEN.pdf"), 19);
        SetLanguage(2);
        TFrmHelp::ShowHelp(14);
        TFrmHelp& help = TFrmHelp::Instance();
        QVERIFY(help.isVisible());
        QCOMPARE(help.windowTitle(), QString("Napoveda"));
        QCOMPARE(help.Document()->pageCount(), 19);
        // Request 14 in English is page 13: index 12 in the viewer, 13 in the spin box.
        QCOMPARE(help.CurrentPage(), 12);  // page 13, 0-based
        QCOMPARE(help.PageSpin()->value(), 13);
        QCOMPARE(help.PageSpin()->maximum(), 19);
        // RequestedPage reads 0 after the page is shown.
        QCOMPARE(TFrmHelp::RequestedPage, 0);

        // Page 1 in English is page 0: the viewer stays where it was.
        TFrmHelp::ShowHelp(1);
        QCOMPARE(help.CurrentPage(), 12);

        // A second window asking while the help is open moves it.
        TFrmHelp::ShowHelp(5);
        // Request 5 in English is page 4, index 3.
        QCOMPARE(help.CurrentPage(), 3);
    }

    void languageChangeLoadsTheOtherManual() {
        // Language 0 loads the 20-page Czech file, where request 14 stays page 14, index 13.
        SetLanguage(0);
        TFrmHelp::ShowHelp(14);
        TFrmHelp& help = TFrmHelp::Instance();
        QCOMPARE(help.Document()->pageCount(), 20);
        QCOMPARE(help.CurrentPage(), 13);
    }

    void contentsAndZoom() {
        TFrmHelp& help = TFrmHelp::Instance();
        // Contents goes to page 2, index 1.
        help.ContentsButton()->click();
        QCOMPARE(help.CurrentPage(), 1);
        QCOMPARE(help.PageSpin()->value(), 2);
        QCOMPARE(help.Viewer()->zoomFactor(), 1.0);
        help.ZoomButton()->click();
        // Zoom toggles between 1 and 3; from any other factor, such as 1.5, it returns to 1.
        QCOMPARE(help.Viewer()->zoomFactor(), 3.0);
        help.ZoomButton()->click();
        QCOMPARE(help.Viewer()->zoomFactor(), 1.0);
        help.Viewer()->setZoomFactor(1.5);
        help.ZoomButton()->click();
        QCOMPARE(help.Viewer()->zoomFactor(), 1.0);
    }

    void spinMovesTheViewerOnlyWhenFocused() {
        TFrmHelp& help = TFrmHelp::Instance();
        QApplication::setActiveWindow(&help);
        help.PageSpin()->setFocus();
        // Where no keyboard focus can be given, the focused path cannot be tested and the case is
        // skipped.
        if (!help.PageSpin()->hasFocus()) QSKIP("no keyboard focus on this platform");
        help.PageSpin()->setValue(8);
        // With focus, spin 8 moves the viewer to index 7; without focus, setting 3 leaves it
        // there.
        QCOMPARE(help.CurrentPage(), 7);
        help.PageSpin()->clearFocus();
        help.PageSpin()->setValue(3);
        QCOMPARE(help.CurrentPage(), 7);
    }
};

QTEST_MAIN(TFrmHelpTest)
#include "TFrmHelpTest.moc"
