// The import window over the test files of tests/store/make_import_fixtures.py: a refused
// file leaves the options closed, an import reports what it brought in and skipped, and the
// texts are staged for the next start.
#include <QtTest>

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <cstdlib>

#include "gui/WindowFixture.h"
#include "gui/records/TFrmVerze4.h"

using namespace orvelan;
using orvelan::testing::TempFolder;
using orvelan::testing::WindowFixture;

// Runs the import window against test files that a Python script writes once into a temporary
// folder shared by every test. Each test then gets a new WindowFixture and a new, shown TFrmVerze4
// built over the fixture's store. The tests pick a file with ChooseOldFile, press Button3, and
// check the messages in the fixture's recorded dialogs against numbered phrases by prefix.
class TFrmVerze4Test : public QObject {
    Q_OBJECT

    TempFolder fixtures_;
    std::unique_ptr<WindowFixture> f_;
    std::unique_ptr<TFrmVerze4> w_;

    // Turns a file name relative to the shared fixtures folder into a full path.
    QString Fixture(const char* name) { return QString::fromStdString((fixtures_.path() / name).string()); }

private slots:
    void initTestCase() {
        const std::string cmd = std::string("python3 \"") + ORVELAN_SOURCE_DIR "/tests/store/make_import_fixtures.py\" \"" +
                                fixtures_.path().string() + "\" \"" + ORVELAN_PROGRAM_DIR "/personal.dbm\"";
        // A non-zero exit from the script fails the whole run before any test starts.
        QCOMPARE(std::system(cmd.c_str()), 0);
    }
    void init() {
        f_ = std::make_unique<WindowFixture>(2);
        w_ = std::make_unique<TFrmVerze4>(*f_->store);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void cleanup() {
        // The window is reset before the fixture because it was built over the fixture's store.
        w_.reset();
        f_.reset();
    }

    void aRefusedFileLeavesTheOptionsClosed() {
        const struct {
            const char* file;
            int phrase;
        } cases[] = {{"notsqlite/personal.dbm", 1625}, {"nocolumn/personal.dbm", 1625}, {"", 3606}};
        for (const auto& c : cases) {
            // An empty name picks the fixture folder's own personal file instead of a test file,
            // and it expects a different phrase from the two refused test files.
            const QString path = *c.file ? Fixture(c.file) : QString::fromStdString(f_->folder->File("personal").string());
            // Clearing the recorded dialogs on each pass makes the count of one belong to this
            // case alone.
            f_->dialogs.shown.clear();
            QVERIFY(!w_->ChooseOldFile(path));
            QVERIFY(!w_->Panel3()->isEnabled());
            QCOMPARE(f_->dialogs.shown.size(), 1);
            QVERIFY2(f_->dialogs.shown.at(0).startsWith(Phrase(c.phrase)), qPrintable(f_->dialogs.shown.at(0)));
        }
    }

    void nothingTickedAsksForAChoice() {
        QVERIFY(w_->ChooseOldFile(Fixture("utf16/PERSONAL.DBM")));
        QVERIFY(!w_->CheckBox2()->isEnabled());  // no texty.dbm beside it
        w_->CheckBox1()->setChecked(false);
        // Both boxes are unticked here, because CheckBox2 is disabled and CheckBox1 was just
        // cleared.
        w_->Button3()->click();
        QCOMPARE(f_->dialogs.shown, QStringList{Phrase(1419)});
    }

    void anImportReportsWhatItBroughtInAndSkipped() {
        QSignalSpy imported(w_.get(), &TFrmVerze4::DataImported);
        QVERIFY(w_->ChooseOldFile(Fixture("utf8/personal.dbm")));
        QVERIFY(w_->Panel3()->isEnabled());
        QVERIFY(w_->CheckBox2()->isEnabled());  // Texty.DBM, whatever its letter case
        w_->CheckBox2()->setChecked(true);
        w_->Button3()->click();
        QCOMPARE(imported.count(), 1);
        QCOMPARE(f_->dialogs.shown.size(), 1);
        const QString report = f_->dialogs.shown.at(0);
        // The leading count of 9 equals the 6 and 3 listed under phrases 3600 and 3602.
        QVERIFY2(report.startsWith(Phrase(1626) + QStringLiteral(" 9.")), qPrintable(report));
        QVERIFY(report.contains(Phrase(3600) + QStringLiteral(": 6")));
        QVERIFY(report.contains(Phrase(3602) + QStringLiteral(": 3")));
        QVERIFY(report.contains(Phrase(1627)));
        QVERIFY(std::filesystem::exists(f_->folder->path() / "ZZZ444" / "texty.dbm"));
        // After the import, the progress bar stands at its maximum and the window is hidden.
        QCOMPARE(w_->ProgressBar1()->value(), w_->ProgressBar1()->maximum());
        QVERIFY(!w_->isVisible());
    }
};

QTEST_MAIN(TFrmVerze4Test)
#include "TFrmVerze4Test.moc"
