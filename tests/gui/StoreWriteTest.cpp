// Writing while the database cannot take it: another program holding a write transaction on
// personal.dbm (past the busy timeout), or a connection that may only read. Saving a person
// in the persons window or the here-and-now chart as a person in the main window then shows
// the file and the reason in the interface language, keeps what was entered, and saves it
// when tried again after the file is free.
#include <QtTest>

#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <functional>
#include <memory>

#include "engine/EngineState.h"
#include "gui/WindowFixture.h"
#include "gui/common/StoreWrite.h"
#include "gui/mainwindow/Program.h"
#include "gui/common/SearchList.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/TitleEdit.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "gui/records/TFrmOsoby.h"
#include "store/DatabaseError.h"
#include "store/PersonStore.h"
#include "store/Transaction.h"

using namespace orvelan;
using orvelan::testing::DialogScript;
using orvelan::testing::ProgramFolder;
using orvelan::testing::RecordedMessages;
using orvelan::testing::WindowFixture;

namespace {

// Place id stored as the test person's place and looked up again in the persons window's place
// list when the new person is entered.
constexpr int kPraha = 479;

// What keeps personal.dbm from being written while it lives.
struct Blocker {
    // Label printed by QVERIFY2 when a check fails under this blocker.
    const char* what;
    // Phrase number that the failure message must contain under this blocker (see
    // NamesFileAndReason).
    int reasonPhrase;
    // Starts the block on the given database and returns a token. The block lasts until the last
    // copy of the token is released, so callers keep the token in a scope around the save that
    // should fail.
    std::function<std::shared_ptr<void>(Database& personal)> hold;
};

// Builds both blockers afresh on each call. The first is the second connection with an open
// transaction, which the main-window test takes with front().
std::vector<Blocker> Blockers() {
    return {
        {"another program holds a write transaction", 3101,
         [](Database& personal) -> std::shared_ptr<void> {
             // Members are destroyed in reverse order, so the transaction ends before its
             // connection closes when the last shared_ptr lets go.
             struct Holder {
                 Database db;
                 std::unique_ptr<Transaction> t;
             };
             auto h = std::make_shared<Holder>();
             // A second connection on the same file; its transaction is what stands in the way of
             // writes through the connection passed in.
             h->db = Database(personal.path());
             // Kept alive through the returned pointer, which owns the Holder.
             h->t = std::make_unique<Transaction>(h->db);
             return h;
         }},
        {"the connection may only read", 3102,
         [](Database& personal) -> std::shared_ptr<void> {
             // Turns the connection passed in to read-only queries instead of opening another one.
             personal.Exec("PRAGMA query_only = 1");
             return std::shared_ptr<void>(nullptr, [&personal](void*) { personal.Exec("PRAGMA query_only = 0"); });
         }},
    };
}

// The message must open with the heading phrase, name the file, hold the blocker's reason and the
// phrase about kept input, and show no SQL. The INSERT check keeps the failing statement's text
// out of what the user sees.
bool NamesFileAndReason(const QString& text, int reasonPhrase) {
    return text.startsWith(Phrase(3100)) && text.contains(QStringLiteral("personal.dbm")) &&
           text.contains(Phrase(reasonPhrase)) && text.contains(Phrase(3108)) && !text.contains(QStringLiteral("INSERT"));
}

// Scans column 0 and makes current the row whose Qt::UserRole + 1 data equals id. With no match
// the current index stays as it was; with several matches the last one wins.
void SelectIn(QAbstractItemView* view, int id) {
    const auto* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data(Qt::UserRole + 1).toInt() == id) view->setCurrentIndex(model->index(r, 0));
}

}  // namespace

// Every slot builds its own fixture or program, so blocks and recorded dialogs never carry over
// between cases.
class StoreWriteTest : public QObject {
    Q_OBJECT

private slots:
    // The reasons in the interface language, with SQLite's own words only where there is no
    // plain one; the file in every case.
    void messagesNameTheFileAndTheReason() {
        WindowFixture fx(2);
        struct Case {
            int code;
            int phrase;
        };
        // Each error code paired with the phrase its message must hold. Several codes share one
        // phrase, and only the pairs with 3107 expect the error's own text to appear.
        const Case cases[] = {{5, 3101}, {6, 3101}, {8, 3102}, {1544, 3102}, {776, 3102}, {13, 3103},
                              {11, 3104}, {26, 3104}, {10, 3105}, {14, 3106}, {1, 3107}};
        for (const Case& c : cases) {
            // The error text carries a bracketed SQL statement so the checks can see it stripped;
            // the path is the file the heading must name.
            const DatabaseError e(c.code, "sqlite says [UPDATE Sets SET Value = ?]", "/data/personal.dbm");
            const QString text = StoreFailureText(e, Kept::Input);
            // The heading phrase, a colon and the path, each ending its line, open every message.
            QVERIFY2(text.startsWith(Phrase(3100) + ":\n/data/personal.dbm\n"), qPrintable(text));
            QVERIFY2(text.contains(Phrase(c.phrase)), qPrintable(QString::number(c.code)));
            QVERIFY(text.endsWith(Phrase(3108)));
            // The error's own words appear exactly when the phrase is 3107.
            QCOMPARE(text.contains(QStringLiteral("sqlite says")), c.phrase == 3107);
            QVERIFY(!text.contains(QStringLiteral("UPDATE")));
            // With Kept::Nothing the closing phrase about kept input is left off.
            QVERIFY(!StoreFailureText(e, Kept::Nothing).contains(Phrase(3108)));
        }
    }

    // Runs once per blocker on a fresh fixture: first a new person is inserted, then a stored one
    // is changed. Each save happens under the block and again after it.
    void aPersonSavedIntoAFileThatCannotTakeItStaysInTheForm() {
        for (const Blocker& b : Blockers()) {
            WindowFixture fx;
            PersonStore persons(fx.personal());
            Person adam;
            adam.jmeno = "Adam";
            adam.misto = kPraha;
            // Adam gives the window a stored reference person to open on.
            const int adamId = static_cast<int>(persons.Insert(adam));
            TFrmOsoby w(*fx.store, fx.zones.get());
            w.SetReference(adamId);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Counts every person row, so the failed save can be shown to add none.
            const int before = fx.Count("SELECT COUNT(*) FROM Osoby WHERE ID > ?", 0);

            // A new person.
            w.ButtonNovy()->click();
            QTest::keyClicks(w.DBEdit1(), "Dana");
            SelectIn(w.ListBoxMista(), kPraha);
            {
                // The block lives only in this scope and has ended before the checks below.
                auto hold = b.hold(fx.personal());
                w.ButtonUloz()->click();
            }
            // The failed save was reported exactly once.
            QCOMPARE(fx.dialogs.shown.size(), 1);
            QVERIFY2(NamesFileAndReason(fx.dialogs.shown.last(), b.reasonPhrase), b.what);
            // Still inserting, with the typed name kept, so the next click inserts rather than
            // updates.
            QVERIFY(w.InsertingPerson());
            QCOMPARE(w.DBEdit1()->text(), QString("Dana"));
            QCOMPARE(fx.Count("SELECT COUNT(*) FROM Osoby WHERE ID > ?", 0), before);
            w.ButtonUloz()->click();  // the file is free again
            // The retry opens no further message.
            QCOMPARE(fx.dialogs.shown.size(), 1);
            QCOMPARE(fx.Count("SELECT COUNT(*) FROM Osoby WHERE ID > ?", 0), before + 1);
            // CurrentPersonId now names the row just inserted.
            QCOMPARE(persons.Find(w.CurrentPersonId())->jmeno, std::string("Dana"));

            // A change to a stored person.
            w.DBEdit1()->setText(QStringLiteral("Daniela"));
            {
                auto hold = b.hold(fx.personal());
                w.ButtonUloz()->click();
            }
            // One message per failed save, so the count across both halves is two.
            QCOMPARE(fx.dialogs.shown.size(), 2);
            QVERIFY2(NamesFileAndReason(fx.dialogs.shown.last(), b.reasonPhrase), b.what);
            QCOMPARE(w.DBEdit1()->text(), QString("Daniela"));
            // The store still has the old name while the form keeps the new one.
            QCOMPARE(persons.Find(w.CurrentPersonId())->jmeno, std::string("Dana"));
            w.ButtonUloz()->click();
            QCOMPARE(persons.Find(w.CurrentPersonId())->jmeno, std::string("Daniela"));
            w.close();
        }
    }

    // The fault as it was found: the main window's "save as person" under a lock ended the
    // program.
    void theMainWindowSavesTheHereAndNowChartOnceTheFileIsFree() {
        // The main window needs the whole program started on a folder of its own, with start-up
        // messages recorded rather than shown.
        ProgramFolder folder;
        RecordedMessages messages;
        auto program = std::make_unique<Program>(QString::fromStdString(folder.path().string()), messages);
        QVERIFY(program->Start());
        TFrmHlavni& w = program->MainWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Selecting the title's text first makes the typed name replace what was there.
        w.Ted()->title->Edit()->setFocus();
        w.Ted()->title->Edit()->selectAll();
        QTest::keyClicks(w.Ted()->title->Edit(), "Zamceno");
        // The block is put on the program's own personal connection.
        Database& personal = program->store().files().personal();
        const int rows = w.Nat()->personList->RowCount();

        // Made before the save, so it records the dialog that the failed save opens.
        DialogScript script;
        {
            // front() is the second-connection transaction, whose reason phrase is 3101.
            auto hold = Blockers().front().hold(personal);
            w.Ted()->buttonUlozOsobu->click();
        }
        QCOMPARE(script.shown.size(), 1);
        QVERIFY2(NamesFileAndReason(script.shown.last(), 3101), qPrintable(script.shown.last()));
        // No row was added, and the typed name still sits in the here-and-now input.
        QCOMPARE(w.Nat()->personList->RowCount(), rows);
        QCOMPARE(program->engine().input[slot::Ted].Jmeno, std::string("Zamceno"));
        w.Ted()->buttonUlozOsobu->click();
        QCOMPARE(script.shown.size(), 1);
        // The retry adds one row, and the saved chart becomes the natal input.
        QCOMPARE(w.Nat()->personList->RowCount(), rows + 1);
        QCOMPARE(program->engine().input[slot::Nat].Jmeno, std::string("Zamceno"));
        w.close();
    }
};

QTEST_MAIN(StoreWriteTest)
#include "StoreWriteTest.moc"
