// The interpretation-set chooser: the shipped sets by name with the chosen one's description,
// a listed set without its table is not offered, and confirming makes the set current. The
// object window's set button opens it.
#include <QtTest>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/EngineState.h"
#include "gui/WindowFixture.h"
#include "gui/graphics/TFrmInfo.h"
#include "gui/graphics/TFrmVyberSadu.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "store/SettingsStore.h"
#include "store/Statement.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

namespace {
QStringList Items(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}
}  // namespace

class TFrmVyberSaduTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheSetsWithTablesAndConfirmingStoresTheSet() {
        WindowFixture f(2);
        // A set whose table was never created (or has been dropped).
        f.store->files().texty().Exec(
            "INSERT INTO Sady (Nazev, Popis, Tbl) VALUES ('Lost set', 'Its table is gone.', 'NoSuchTable')");
        TFrmVyberSadu w(*f.store);
        QSignalSpy changed(&w, &TFrmVyberSadu::SetChanged);
        w.show();
        QCOMPARE(w.windowTitle(), Phrase(1395));
        QCOMPARE(w.ButtonOK()->text(), Phrase(1451));
        // The shipped sets and no other (their order is the store's name order).
        QStringList names = Items(w.List());
        names.sort();
        QStringList shipped{"Interpretations (English)", QString::fromUtf8("Výklady (čeština)"),
                            QString::fromUtf8("Výklady (slovenčina)")};
        shipped.sort();
        QCOMPARE(names, shipped);
        // The current set (the default, the Czech one) is selected, its description below.
        QCOMPARE(w.List()->currentItem()->text(), QString::fromUtf8("Výklady (čeština)"));
        QVERIFY(w.Description()->toPlainText().startsWith(QString::fromUtf8("Vestavěná sada českých výkladů")));

        w.List()->setCurrentRow(Items(w.List()).indexOf("Interpretations (English)"));
        QVERIFY(w.Description()->toPlainText().startsWith("The built-in set of English"));
        QTest::mouseClick(w.ButtonOK(), Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.store->settings().GetString("Sada", ""), std::string("AstroEN"));
        QCOMPARE(f.store->interpretationSets().currentTable(), std::string("AstroEN"));
    }

    void setsInTheLanguagesAlphabeticalOrder() {
        WindowFixture f(0);
        Database& texty = f.store->files().texty();
        texty.Exec("DELETE FROM Sady");
        // Czech puts "ch" after "h" and "č" after "c"; byte order would give Cesta, Chata, Hora, Čáp.
        int n = 0;
        for (const char* name : {"Hora", "Chata", "Čáp", "Cesta"}) {
            const std::string table = "Set" + std::to_string(++n);
            texty.Exec("CREATE TABLE " + table + " (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer, "
                       "Aspekt integer, Planeta2 integer, Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text)");
            texty.Prepare("INSERT INTO Sady (Nazev, Popis, Tbl) VALUES (?, '', ?)").BindAll(name, table).Run();
        }
        TFrmVyberSadu w(*f.store);
        w.show();
        QCOMPARE(Items(w.List()), QStringList({"Cesta", QString::fromUtf8("Čáp"), "Hora", "Chata"}));
    }

    void closingChangesNothing() {
        WindowFixture f;
        TFrmVyberSadu w(*f.store);
        QSignalSpy changed(&w, &TFrmVyberSadu::SetChanged);
        w.show();
        w.List()->setCurrentRow(0);
        w.reject();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.store->settings().GetString("Sada", "VedurER"), std::string("VedurER"));
    }

    void theObjectWindowsSetButtonOpensTheChooser() {
        orvelan::testing::TestClock::Install(QDateTime(QDate(2024, 6, 15), QTime(10, 0), Qt::UTC));
        orvelan::testing::ProgramFolder folder;
        orvelan::testing::RecordedMessages messages;
        Program program(QString::fromStdString(folder.path().string()), messages);
        QVERIFY(program.Start());
        program.MainWindow().show();
        auto& info = program.MainWindow().Windows().Get<TFrmInfo>();
        info.Open(obj::Sun, false);
        QVERIFY(info.ButtonSada()->isEnabled());
        QTest::mouseClick(info.ButtonSada(), Qt::LeftButton);
        QVERIFY(info.SetChooser() && info.SetChooser()->isVisible());
        QVERIFY(info.SetChooser()->List()->count() >= 3);
        info.SetChooser()->reject();
        info.close();
        program.MainWindow().close();
        Clock::SetInstance(nullptr);
    }
};

QTEST_MAIN(TFrmVyberSaduTest)
#include "TFrmVyberSaduTest.moc"
