#include <ctime>
// The time tools and graphs opened from the main window of a started program: the date
// calculator, directions, firdaria, birthdays, the Sun, one day and the aspect graph. With
// ORVELAN_SHOTS set to a folder every window is also saved there as a picture, in Czech,
// Slovak and English, to be looked at.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/DialogScript.h"
#include "gui/TestClock.h"
#include "gui/common/CivilTime.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ImageExport.h"
#include "gui/graphics/TFrmDen.h"
#include "gui/graphics/TFrmGrafAspekt.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/tools/TFrmDirekce.h"
#include "gui/tools/TFrmFirdaria.h"
#include "gui/tools/TFrmKalkulacka.h"
#include "gui/tools/TFrmNarozky.h"
#include "gui/tools/TFrmSlunce.h"
#include "store/DataStore.h"
#include "store/ProgramFolder.h"
#include "store/SettingsStore.h"
#include "store/StartupMessages.h"

using namespace orvelan;
using orvelan::testing::ProgramFolder;
using orvelan::testing::RecordedMessages;
using orvelan::testing::TestClock;

namespace {

struct Run {
    ProgramFolder folder;
    RecordedMessages messages;
    std::unique_ptr<Program> program;

    explicit Run(int language = 0) {
        // A computer in Prague's zone at 12:00 local time, 10:00 UT: the calculator's "now" is
        // the computer's wall clock, the workspace's the present at its place.
        qputenv("TZ", "Europe/Prague");
        tzset();
        TestClock::Install(QDateTime(QDate(2024, 6, 15), QTime(10, 0), Qt::UTC));
        program = std::make_unique<Program>(QString::fromStdString(folder.path().string()), messages);
        if (!program->Start()) return;
        program->MainWindow().show();
        QCoreApplication::processEvents();
        program->store().settings().SetString("jazyk", std::to_string(language));
        program->MainWindow().ApplyLanguage(language);
    }
    ~Run() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &program->MainWindow()) w->close();
        program->MainWindow().close();
        program.reset();
    }
    TFrmHlavni& w() { return program->MainWindow(); }
    EngineState& e() { return program->engine(); }
    template <class T>
    T& Open(const char* button, int tab = -1) {
        if (tab >= 0) w().PageLevy()->setCurrentIndex(tab);
        if (tab >= 0)
            w().PageLevy()->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        else
            w().Button(button)->click();
        QCoreApplication::processEvents();
        return w().Windows().Get<T>();
    }
};

void AnswerNextNotice() {
    QTimer::singleShot(0, [] { TFrmDotaz::Instance().ButtOK()->click(); });
}

// True when the picture holds more than one colour.
bool HasDrawing(const QImage& image) {
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first) return true;
    return false;
}

void Shot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("ORVELAN_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}

}  // namespace

class TimeToolsTest : public QObject {
    Q_OBJECT
private slots:
    void calculatorMeasuresAndAdds() {
        Run run;
        auto& k = run.Open<TFrmKalkulacka>("ButtonKalkul");
        QVERIFY(k.isVisible());
        // The here-and-now workspace: A is now and B its own moment, both 15 June 2024 12:00.
        QCOMPARE(k.Grid1()->item(3, 1)->text(), QStringLiteral("0"));
        CivilTime::Set(k.DateTimer(1), EncodeCivil(2001, 1, 1));
        CivilTime::Set(k.DateTimer(2), EncodeCivil(2000, 1, 1));
        k.ComputeDifference();
        // The number format is the interface language's: digits compared alone.
        auto digits = [&](int row) { return k.Grid1()->item(row, 1)->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))); };
        QCOMPARE(digits(1), QStringLiteral("3660000000"));
        QCOMPARE(digits(0), QStringLiteral("10020748"));
        QCOMPARE(k.Grid1()->item(3, 1)->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))), QStringLiteral("527040"));

        k.PageControl()->setCurrentIndex(1);
        CivilTime::Set(k.DateTimer(3), EncodeCivil(2000, 1, 1));
        k.NumberBox(1)->setText(QStringLiteral("1"));
        k.ComputeAddition();
        QVERIFY2(k.Label10()->text().contains(QStringLiteral("31. 12. 2000 05:48")) && k.Label10()->text().startsWith(Phrase(1107)),
                 qPrintable(k.Label10()->text()));  // Sunday, 31 December 2000
        QVERIFY(k.Button2()->isEnabled());
        // A box beyond its limit is refused before any computing, and names the box.
        k.NumberBox(2)->setText(QStringLiteral("3700001"));
        k.ComputeAddition();
        QVERIFY(k.Label10()->text().startsWith(Phrase(3500)));
        QVERIFY(!k.Button2()->isEnabled());
        QVERIFY(!k.SpeedButton10()->isEnabled());
        QCOMPARE(k.LastResult(), 0.0);
        // An empty box counts as 0.
        k.NumberBox(2)->clear();
        k.ComputeAddition();
        QVERIFY(k.Button2()->isEnabled());
        // To the transit workspace: its moment is the result, its zone from its state.
        k.Button2()->click();
        const Clovek& tranz = run.e().input[slot::Tranz];
        QCOMPARE(CivilYear(tranz.DatumCas), 2000);
        QVERIFY(std::fabs(tranz.DatumCas - k.LastResult()) < 1e-9);
        QVERIFY(std::fabs(tranz.JD - JulianDayFromCivil(tranz.DatumCas, tranz.Zona)) < 1e-9);
        QCOMPARE(run.w().PageLevy()->currentIndex(), 3);
    }

    void directionsMoveTheTransitWorkspace() {
        Run run;
        auto& d = run.Open<TFrmDirekce>("ButtonDirekceTranz", 3);
        QVERIFY(d.isVisible());
        const Clovek& nat = run.e().input[slot::Nat];
        const Clovek& tranz = run.e().input[slot::Tranz];
        // Opening in 2024: the age is the years since the birth year, as days after the birth.
        QCOMPARE(d.SpinBox1()->value(), 2024 - CivilYear(nat.DatumCas));
        QVERIFY(std::fabs(tranz.JD - (nat.JD + d.SpinBox1()->value())) < 1e-9);
        d.AgeChanged(0);
        QVERIFY(std::fabs(tranz.JD - nat.JD) < 1e-9);
        // The birth date stands for 0, the day after it for 1; the moment is 00:00 UT.
        d.DayChanged(std::floor(nat.DatumCas));
        QCOMPARE(d.SpinBox1()->value(), 0);
        d.DayChanged(std::floor(nat.DatumCas) + 1.0);
        QCOMPARE(d.SpinBox1()->value(), 1);
        QVERIFY(std::fabs(tranz.JD - std::floor(tranz.JD - 0.5) - 0.5) < 1e-9);
        d.DayChanged(std::floor(nat.DatumCas) - 3.0);
        QCOMPARE(d.SpinBox1()->value(), -3);
    }

    void firdariaListsTwoCycles() {
        Run run;
        auto& f = run.Open<TFrmFirdaria>("ButtonFirdariaNat", 1);
        QCOMPARE(f.Model()->rowCount(), 102);
        // The shipped person was born 1926-06-01 09:30 in Los Angeles: a day birth, and in
        // June 2024 (age 98) the second cycle's Mercury period (from age 93) runs.
        QVERIFY(f.DayBirth());
        // June 2024 (age 98.04) lies in the second cycle's Mercury period (age 93 to 106), in
        // its third sub-period (96.71 to 98.57), Mercury / Saturn: row 51 + 7 + 7 + 2.
        QCOMPARE(f.Grid1()->currentIndex().row(), 67);
        QVERIFY(!f.Model()->item(0, 0)->icon().isNull());
        QVERIFY(f.Model()->item(1, 0)->icon().isNull());
    }

    void birthdaysFindAndMail() {
        Run run;
        auto& n = run.Open<TFrmNarozky>("ButtonNarozky");
        n.DateEdit1()->setDate(QDate(2024, 6, 1));
        n.Search();
        QCOMPARE(n.Grid1()->rowCount(), 1);
        QCOMPARE(n.Grid1()->item(0, 1)->text(), QStringLiteral("98"));
        QVERIFY(n.ButtDetail()->isEnabled());
        QVERIFY(!n.ButtMail()->isEnabled());  // no address stored
        n.DateEdit1()->setDate(QDate(2024, 6, 2));
        AnswerNextNotice();
        n.Search();
        QCOMPARE(n.Grid1()->rowCount(), 0);
        QVERIFY(!n.ButtDetail()->isEnabled());
    }

    void mailAddressCannotAddQueryParts() {
        const auto plain = MailtoUrl(QStringLiteral("jana@example.cz"));
        QVERIFY(plain.has_value());
        QCOMPARE(plain->toString(), QStringLiteral("mailto:jana@example.cz"));
        const auto tricked = MailtoUrl(QStringLiteral("jana@example.cz?attach=/etc/passwd"));
        QVERIFY(tricked.has_value());
        QVERIFY(!tricked->hasQuery());
        QVERIFY(tricked->toString(QUrl::FullyEncoded).contains(QStringLiteral("%3F")));
        QVERIFY(!MailtoUrl(QStringLiteral("jana @example.cz")).has_value());
        QVERIFY(!MailtoUrl(QStringLiteral("jana@example.cz\nBcc: x@y.z")).has_value());
        QVERIFY(!MailtoUrl(QString()).has_value());
    }

    void sunWindowComputesAndAnimates() {
        Run run;
        auto& s = run.Open<TFrmSlunce>("ButtonSlunceTed", 0);
        QVERIFY(s.isVisible());
        QVERIFY(!s.GridVychod()->item(0, 1)->text().isEmpty());
        QVERIFY(HasDrawing(s.Image1()->Render()));
        const double before = CivilTime::Get(s.DateEdit1());
        s.Step();
        QVERIFY(std::fabs(CivilTime::Get(s.DateEdit1()) - before - 8.0 / 1440.0) < 1e-6);
        QCOMPARE(s.Timer()->interval(), 40);
    }

    void oneDayShowsTheDay() {
        Run run;
        auto& d = run.Open<TFrmDen>("ButtonDenTed", 0);
        QTest::qWait(50);
        QVERIFY(!d.Timeline()->Marks().empty());  // at least the Sun's rise, noon and set
        QVERIFY(HasDrawing(d.Timeline()->Render()));
        QString file = QDir::tempPath() + QStringLiteral("/orvelan-oneday-test.jpg");
        ImageExport::SetFileChooser([file](QWidget*, const QString&) { return file; });
        QVERIFY(ImageExport::SaveJpeg(&d, d.Timeline()->Render()));
        ImageExport::SetFileChooser({});
        QVERIFY(QImage(file).width() == d.Timeline()->width());
        QFile::remove(file);
    }

    void aspectGraphDrawsAndMovesTheTransit() {
        Run run;
        auto& g = run.Open<TFrmGrafAspekt>("ButtonGrafAspektTranz", 3);
        QVERIFY(g.Compute());
        const auto& data = g.Image1()->Data();
        QVERIFY(data.valid);
        QVERIFY(data.distances.size() >= 2);
        // The Sun against the natal Sun: 0 at the start (the birth date), about 180 half a year on.
        QVERIFY(data.distances.front() < 1.5);
        QVERIFY(g.InfoText(0.0).contains(QStringLiteral("0,0")) || g.InfoText(0.0).contains(QStringLiteral("0.0")));
        QCOMPARE(g.Image1()->SampleAt(1.0), static_cast<int>(data.distances.size()) - 1);
        g.MoveTransit(0.5);
        const Clovek& tranz = run.e().input[slot::Tranz];
        QVERIFY(std::fabs(tranz.JD - std::floor(tranz.JD - 0.5) - 0.5) < 1e-9);  // 0:00 UT
        QVERIFY(CivilYear(tranz.DatumCas) >= 1926 && CivilYear(tranz.DatumCas) <= 1938);
        // The Moon allows one year only.
        g.PlanetList()->setCurrentIndex(1);
        QVERIFY(!g.Span()->isEnabled());
        QCOMPARE(g.Span()->value(), 1);
    }

    void screenshots() {
        if (qEnvironmentVariable("ORVELAN_SHOTS").isEmpty()) QSKIP("no ORVELAN_SHOTS folder");
        const char* const kLang[] = {"cs", "sk", "en"};
        for (int language = 0; language < 3; ++language) {
            Run run(language);
            const QString l = QString::fromLatin1(kLang[language]);
            auto& k = run.Open<TFrmKalkulacka>("ButtonKalkul");
            Shot(k, QStringLiteral("kalkulacka1-") + l);
            k.PageControl()->setCurrentIndex(1);
            Shot(k, QStringLiteral("kalkulacka2-") + l);
            auto& n = run.Open<TFrmNarozky>("ButtonNarozky");
            n.DateEdit1()->setDate(QDate(2024, 6, 1));
            n.Search();
            Shot(n, QStringLiteral("narozky-") + l);
            auto& s = run.Open<TFrmSlunce>("ButtonSlunceTed", 0);
            Shot(s, QStringLiteral("slunce-") + l);
            auto& d = run.Open<TFrmDen>("ButtonDenTed", 0);
            QTest::qWait(50);
            Shot(d, QStringLiteral("den-") + l);
            auto& f = run.Open<TFrmFirdaria>("ButtonFirdariaNat", 1);
            Shot(f, QStringLiteral("firdaria-") + l);
            auto& r = run.Open<TFrmDirekce>("ButtonDirekceTranz", 3);
            Shot(r, QStringLiteral("direkce-") + l);
            auto& g = run.Open<TFrmGrafAspekt>("ButtonGrafAspektTranz", 3);
            g.Compute();
            Shot(g, QStringLiteral("grafaspekt-") + l);
            auto& d2 = run.Open<TFrmDen>("ButtonDenTranz", 3);
            d2.Compute();
            Shot(d2, QStringLiteral("den-tranzit-") + l);
        }
    }
};

QTEST_MAIN(TimeToolsTest)
#include "TimeToolsTest.moc"
