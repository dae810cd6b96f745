// The numerology, Tibetan astrology, biorhythm and tattva windows on real charts, and the
// numerology text editor and report against texty.dbm.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include "engine/TimeBase.h"
#include "gui/WindowFixture.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/interpretations/BioGraph.h"
#include "gui/interpretations/FrameNumera.h"
#include "gui/interpretations/TFrmTexty.h"
#include "gui/interpretations/TFrmBio.h"
#include "gui/interpretations/TFrmNumera.h"
#include "gui/interpretations/TFrmTattvy.h"
#include "gui/interpretations/TFrmTibet.h"
#include "gui/interpretations/TFrmVykladyNumera.h"
#include "store/NumerologyTexts.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

namespace {

Clovek Prague(int y, int m, int d, int hh, int mm, double zone) {
    Clovek c;
    c.Jmeno = "Jana";
    c.Sex = 0;
    c.DatumCas = EncodeCivil(y, m, d, hh, mm);
    c.Zona = zone;
    c.JD = JulianDayFromCivil(c.DatumCas, zone);
    c.MistoNazev = "Praha";
    c.MistoSirka = 50.0875;
    c.MistoDelka = 14.4214;
    return c;
}

// With ORVELAN_SHOTS set to a folder, the windows are saved there as pictures to look at.
void Shot(QWidget& w, const QString& name) {
    const QString folder = qEnvironmentVariable("ORVELAN_SHOTS");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    w.grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}

}  // namespace

class InterpretationToolsTest : public QObject {
    Q_OBJECT

private slots:
    void numerologyWindowShowsTheSquareAndTheHour() {
        for (int language : {0, 1, 2}) {
            WindowFixture f(language);
            TFrmNumera w(*f.store);
            // 29 December 1999 (a Wednesday) 09:00 in Prague: the Sun's centre rises about
            // 08:05 and sets about 15:59 (7:59 and 16:05 for the upper limb, Czech
            // Hydrometeorological Institute tables), hours of 40 minutes: the second day hour,
            // ruled by the Moon (Mercury's day runs Mercury, Moon, Saturn, ...).
            w.SetChart(Prague(1999, 12, 29, 9, 0, 1.0));
            w.show();
            QCOMPARE(w.Frame(QStringLiteral("FrameNumera9"))->LabelPocet()->text(), QStringLiteral("4"));
            QCOMPARE(w.Frame(QStringLiteral("FrameNumera2"))->LabelPocet()->text(), QStringLiteral("3"));
            QCOMPARE(w.Frame(QStringLiteral("FrameNumeraVibrace"))->LabelPocet()->text(), QStringLiteral("6"));
            QCOMPARE(w.Frame(QStringLiteral("FrameNumeraDuchovno"))->LabelPocet()->text(), QStringLiteral("6"));
            QCOMPARE(w.Frame(QStringLiteral("FrameNumeraTyden"))->LabelPocet()->text(), QStringLiteral("4"));
            QCOMPARE(w.Hour().hour, 2);
            QCOMPARE(w.Hour().ruler, obj::Moon);
            QVERIFY(w.LabelHodina()->text().startsWith(QStringLiteral("2 (")));
            QVERIFY(w.LabelVladceHodiny()->text().endsWith(Phrase(834)));
            Shot(w, QStringLiteral("numera-%1").arg(language));

            // Unknown time: the hour cannot be determined, no ruler.
            Clovek unknown = Prague(1999, 12, 29, 0, 0, 1.0);
            unknown.CasNeznamy = true;
            w.SetChart(unknown);
            QCOMPARE(w.LabelHodina()->text(), Phrase(1364));
            QVERIFY(w.LabelVladceHodiny()->text().isEmpty());
            // Midsummer in Tromsø: the Sun does not set.
            Clovek polar = Prague(2024, 6, 21, 12, 0, 2.0);
            polar.MistoSirka = 69.65;
            polar.MistoDelka = 18.96;
            w.SetChart(polar);
            QCOMPARE(w.LabelVladceHodiny()->text(), QStringLiteral("(") + Phrase(85) + QStringLiteral(")"));
        }
    }

    void numerologyReportPrintsTheTextsOfTheKeys() {
        WindowFixture f(2);
        NumerologyTexts texts(f.store->files().texty(), f.store->columns());
        // The shipped texts hold the life number 6 and the count keys of 29 December 1999.
        QVERIFY(texts.Find(1, 6, 0).has_value());
        QVERIFY(texts.Find(2, 9, 4).has_value());
        TFrmNumera w(*f.store);
        w.SetChart(Prague(1999, 12, 29, 10, 0, 1.0));
        w.OpenReport();
        QVERIFY(w.Report());
        QCOMPARE(w.Report()->Kind(), 4);
        QVERIFY(w.Report()->Build());
        const QString report = w.Report()->Rtf1()->toPlainText();
        QVERIFY(report.contains(QString::fromStdString(texts.Find(1, 6, 0)->Titul)));
        QVERIFY(report.contains(QString::fromStdString(texts.Find(2, 9, 4)->Text).left(40)));
        QVERIFY(report.contains(Phrase(170) + QStringLiteral(": 6")));
        Shot(*w.Report(), QStringLiteral("numera-report"));
        w.Report()->close();
    }

    void editorAddsChangesAndDeletesAKey() {
        WindowFixture f(0);
        TFrmVykladyNumera w(*f.store);
        w.show();
        // Count 9 of digit 1 has a text; no date of 1601..3000 gives digit 3 nine times.
        w.SelectKey(2, 3, 9);
        QVERIFY(w.ButtonNew()->isEnabled());
        QVERIFY(!w.ButtonDelete()->isEnabled());
        w.ButtonNew()->click();
        QCOMPARE(w.EditTitul()->text(), Phrase(434) + QStringLiteral(" 3: 9x"));
        // An empty text is refused, the focus goes there.
        w.ButtonSave()->click();
        NumerologyTexts texts(f.store->files().texty(), f.store->columns());
        QVERIFY(!texts.Find(2, 3, 9));
        w.MemoText()->setPlainText(QStringLiteral("Devět trojek."));
        w.ButtonSave()->click();
        QCOMPARE(QString::fromStdString(texts.Find(2, 3, 9)->Text), QStringLiteral("Devět trojek."));
        QVERIFY(!w.ButtonNew()->isEnabled());
        QVERIFY(w.ButtonDelete()->isEnabled());
        // Life numbers ignore the count list.
        w.SelectKey(1, 3, 9);
        QVERIFY(!w.ComboKrat()->isEnabled());
        QVERIFY(w.ButtonDelete()->isEnabled());
        // Delete asks; "No" keeps the row.
        w.SelectKey(2, 3, 9);
        f.dialogs.Answer(TFrmDotaz::kNo);
        w.ButtonDelete()->click();
        QVERIFY(texts.Find(2, 3, 9).has_value());
        f.dialogs.Answer(TFrmDotaz::kYes);
        w.ButtonDelete()->click();
        QVERIFY(!texts.Find(2, 3, 9).has_value());
        Shot(w, QStringLiteral("numeditor"));
    }

    void tibetanPillarsAndHiddenStems() {
        for (int language : {0, 1, 2}) {
            WindowFixture f(language);
            TFrmTibet w;
            // 2000-01-01 13:00 in Prague (12:00 UT): Ji-Mao year (Rabbit, earth), Bing-Zi
            // month (Rat, fire), Wu-Wu day (Horse, earth) and a Wu-Wei hour at 13:00 local.
            w.ShowFor(Prague(2000, 1, 1, 13, 0, 1.0));
            QTableWidget* g = w.Adv1();
            QCOMPARE(g->item(2, 0)->text(), Phrase(707));  // Rabbit
            QCOMPARE(g->item(2, 1)->text(), Phrase(718));  // earth
            QCOMPARE(g->item(2, 2)->text(), Phrase(704));  // Rat
            QCOMPARE(g->item(2, 3)->text(), Phrase(717));  // fire
            QCOMPARE(g->item(2, 4)->text(), Phrase(710));  // Horse
            QCOMPARE(g->item(2, 6)->text(), Phrase(711));  // Goat
            QCOMPARE(g->item(2, 4)->background().color(), TFrmTibet::kYang);
            QCOMPARE(g->item(2, 0)->background().color(), TFrmTibet::kYin);
            // Rat and Horse are opposite (row 7); Rabbit and Goat four apart (row 5).
            QVERIFY(g->item(7, 3)->text().contains(Phrase(704) + QStringLiteral(" - ") + Phrase(710)));
            QVERIFY(g->item(5, 3)->text().contains(Phrase(707) + QStringLiteral(" - ") + Phrase(711)));
            QVERIFY(w.Adv2()->rowCount() > 4);
            QCOMPARE(w.Adv2()->item(0, 0)->text(), Phrase(752) + QStringLiteral(":"));
            Shot(w, QStringLiteral("tibet-%1").arg(language));
            w.PageControl()->setCurrentIndex(1);
            Shot(w, QStringLiteral("tibet2-%1").arg(language));
        }
    }

    void biorhythmsFromTheBirthAndTheTransitDate() {
        for (int language : {0, 1, 2}) {
            WindowFixture f(language);
            TFrmBio w;
            w.resize(1100, 620);
            const Clovek natal = Prague(2000, 1, 1, 13, 0, 1.0);
            // From the natal workspace the table starts today (15 June 2024).
            w.ShowFor(natal, natal, false);
            QCOMPARE(w.StartDate(), EncodeCivil(2024, 6, 15));
            QCOMPARE(w.TabBio()->rowCount(), 30);
            // From the transit workspace at the birth date: the birth day is critical.
            Clovek transit = natal;
            transit.DatumCas = EncodeCivil(2000, 1, 1, 12, 0);
            w.ShowFor(natal, transit, true);
            QCOMPARE(w.TabBio()->item(0, 1)->text(), QStringLiteral("0"));
            for (int c = 2; c <= 4; ++c) {
                QCOMPARE(w.TabBio()->item(0, c)->text(), QStringLiteral("!!!"));
                QCOMPARE(w.TabBio()->item(1, c)->text(), QStringLiteral("!"));
            }
            // A drag may go back before the birth: the cycles run on backwards.
            w.MoveStart(-6);
            QCOMPARE(w.Days().front().days, -6LL);
            QVERIFY(std::abs(w.Days().front().value[0] + 0.997669) < 1e-6);
            w.SpinDny()->setValue(100);
            QCOMPARE(w.TabBio()->rowCount(), 100);
            // The women's days of the natal person (a woman) are named: day 25 has the
            // physical position 2 and the emotional 25.
            QCOMPARE(w.TabBio()->item(31, 1)->text(), QStringLiteral("25"));
            QCOMPARE(w.TabBio()->item(31, 5)->text(), Phrase(250));
            Shot(w, QStringLiteral("bio-%1").arg(language));
        }
        WindowFixture f(0);
        TFrmBio w;
        Clovek man = Prague(1980, 5, 5, 8, 0, 2.0);
        man.Sex = 1;
        w.ShowFor(man, man, false);
        for (int r = 0; r < w.TabBio()->rowCount(); ++r) QCOMPARE(w.TabBio()->item(r, 5)->text(), QStringLiteral("?"));
        // A graph too narrow for the days stays blank.
        QCOMPARE(BioGraph::Step(100, 100), 0);
        QCOMPARE(BioGraph::Step(1000, 10), 108);
    }

    void tattvasMarkTheCurrentPeriod() {
        for (int language : {0, 1, 2}) {
            WindowFixture f(language);
            f.store->settings().SetString("SystemTattev", "0");
            f.store->settings().SetString("PrvniTattva", "3");
            TFrmTattvy w;
            const Clovek c = Prague(2024, 6, 16, 12, 0, 2.0);
            QVERIFY(w.ShowFor(c));
            QCOMPARE(w.Grid1()->item(1, 0)->text(), Phrase(830));
            QCOMPARE(w.Grid1()->item(4, 0)->text(), Phrase(828));
            const int p = w.CurrentPeriod();
            QVERIFY(p >= 1 && p <= 60);
            const QTableWidgetItem* cell = w.Grid1()->item(TattvaRow(p), TattvaColumn(p));
            QCOMPARE(cell->background().color(), QColor(255, 140, 0));
            // Changing the system keeps the grid in place and stores the choice.
            w.SystemButton(1)->setChecked(true);
            QCOMPARE(f.store->settings().GetString("SystemTattev", ""), std::string("1"));
            Shot(w, QStringLiteral("tattvy-%1").arg(language));
        }
        WindowFixture f(2);
        TFrmTattvy w;
        Clovek polar = Prague(2024, 6, 21, 12, 0, 2.0);
        polar.MistoSirka = 70.0;
        QVERIFY(!w.ShowFor(polar));
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown.front(), Phrase(208));
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(InterpretationToolsTest)
#include "InterpretationToolsTest.moc"
