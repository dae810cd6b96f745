// The program settings window: showing it writes nothing, each control writes its key, the
// language switches live, the list ranges, the drawing rules, the colours in effect and the
// colour schemes, the theme notice and the fonts.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "engine/EngineState.h"
#include "gui/WindowFixture.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/records/TFrmNastavProgram.h"
#include "store/ColorSchemes.h"
#include "store/Statement.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

// Each slot gets a fresh fixture, engine and window from init and cleanup, so a key stored by one
// slot never reaches the next.
class TFrmNastavProgramTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f_;
    std::unique_ptr<EngineState> engine_;
    std::unique_ptr<TFrmNastavProgram> w_;

    // Every key the slots read or write goes through this settings store of the fixture's data
    // store.
    SettingsStore& S() { return f_->store->settings(); }
    // A snapshot of every stored key and value; keys compare without regard to case, so a lookup
    // such as Rows().count("BColorC0_5") also finds a row stored as "bcolorc0_5".
    std::map<std::string, std::string, CaseInsensitiveLess> Rows() { return S().rows(); }
    // The window is built only here, after a slot has stored what it needs, because it reads the
    // settings when it is constructed.
    void Show() {
        w_ = std::make_unique<TFrmNastavProgram>(*f_->store, *engine_);
        w_->show();
        // QVERIFY inside a helper only returns from the helper, so a window that is never exposed
        // fails the slot but does not stop it.
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    // Runs one query against the colour-scheme database and returns the first column of the first
    // row, or -1 when the query gives no row.
    int SchemeRows(const std::string& sql) {
        Database color = f_->store->files().OpenColor();
        Statement s = color.Prepare(sql);
        return s.Step() ? s.ColumnInt(0) : -1;
    }

private slots:
    // Loads the engine tables from the fixture's store, because the window is given the engine as
    // well as the store.
    void init() {
        f_ = std::make_unique<WindowFixture>(0);
        engine_ = MakeEngineState();
        f_->store->LoadEngineTables(*engine_);
    }
    // The window is dropped first because it holds references to the store and the engine;
    // releasing those before it would leave it pointing at freed objects.
    void cleanup() {
        w_.reset();
        engine_.reset();
        f_.reset();
    }

    // A stored value that the window shows clamped (a symbol size below the slider's range, a
    // house system beyond the list) is not written back by showing the window.
    void showingWritesNothing() {
        // Together with PreferDumKruh "40", these are the out-of-range values from the comment
        // above, which the window must clamp only on screen.
        S().SetString("ZoomObjektu", "2");
        S().SetString("PreferDumKruh", "40");
        S().SetString("MysAspekt", "1");
        S().SetString("AspektyAccu", "0");
        S().SetString("MysAspektOnly", "1");  // the rule would clear it; showing must not store that
        // Taken before the window exists, so any row written while it opens shows up as a
        // difference.
        const auto before = Rows();
        Show();
        // The stored "2" appears as 15 on the slider.
        QCOMPARE(w_->TrackBar1()->value(), 15);
        // With MysAspekt "1" and AspektyAccu "0", CheckBox7 starts disabled; if its cleared state
        // were stored, MysAspektOnly would become "0" and the row comparison would fail.
        QVERIFY(!w_->Check("CheckBox7")->isEnabled());
        QCOMPARE(w_->PageControl1()->currentIndex(), 0);
        QVERIFY(Rows() == before);
    }

    void languageSwitchesLiveAndIsStored() {
        Show();
        // The spy counts how often the signal fires; the lambda connected below calls SetLanguage,
        // as a receiver of the signal would.
        QSignalSpy chosen(w_.get(), &TFrmNastavProgram::LanguageChosen);
        connect(w_.get(), &TFrmNastavProgram::LanguageChosen, this, [this](int l) { f_->store->SetLanguage(l); });
        // Selecting row 2 should emit LanguageChosen once and store "2" under "jazyk".
        w_->ListBoxStat()->setCurrentRow(2);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(S().GetString("jazyk", ""), std::string("2"));
        // The window retranslates itself at once: its title and the fourth tab's text already
        // match the strings of the newly chosen language.
        QCOMPARE(w_->windowTitle(), QStringLiteral("Program settings"));
        QCOMPARE(w_->PageControl1()->tabText(3), QStringLiteral("Colours"));
    }

    void houseSystemListsStoreTheirRanges() {
        Show();
        // Each case names a combo, the index the user picks and the value expected under the key.
        const struct {
            QComboBox* combo;
            int index;
            const char* key;
            const char* value;
        } cases[] = {
            {w_->ComboNastavDomy(), 0, "PreferDum", "1"},
            {w_->ComboNastavDomy(), 15, "PreferDum", "16"},
            {w_->ComboNastavDomyKruh(), 0, "PreferDumKruh", "5"},
            {w_->ComboNastavDomyKruh(), 11, "PreferDumKruh", "16"},
        };
        // The combos have different lengths and different stored offsets: ComboNastavDomy stores
        // index + 1 (0 gives "1", 15 gives "16"), ComboNastavDomyKruh stores index + 5 (0 gives
        // "5", 11 gives "16").
        QCOMPARE(w_->ComboNastavDomy()->count(), 16);
        QCOMPARE(w_->ComboNastavDomyKruh()->count(), 12);
        for (const auto& c : cases) {
            c.combo->setCurrentIndex(c.index);
            // Emitting activated mimics a user choice; setCurrentIndex alone only moves the
            // selection.
            emit c.combo->activated(c.index);
            QCOMPARE(S().GetString(c.key, ""), std::string(c.value));
        }
        // A choice made by the program, not the user, is not stored.
        w_->ComboNastavDomy()->setCurrentIndex(3);
        // Still "16" from the last ComboNastavDomy case, so the index 3 set by code was not
        // stored.
        QCOMPARE(S().GetString("PreferDum", ""), std::string("16"));
    }

    // Checking CheckBox5 stores MysAspekt "1"; CheckBox7 then becomes disabled, and clearing it is
    // stored because it follows a user change, unlike the clamping on showing.
    void aBoxThatBecomesDisabledIsClearedAndStored() {
        S().SetString("MysAspekt", "0");
        S().SetString("AspektyAccu", "0");
        S().SetString("MysAspektOnly", "1");
        Show();
        w_->Check("CheckBox5")->setChecked(true);
        QVERIFY(!w_->Check("CheckBox7")->isEnabled());
        QVERIFY(!w_->Check("CheckBox7")->isChecked());
        QCOMPARE(S().GetString("MysAspektOnly", ""), std::string("0"));
        QCOMPARE(S().GetString("MysAspekt", ""), std::string("1"));
    }

    // The Sider box stores its key, enables SpinBoxJaro and asks once for a recomputation; the
    // wheel-style combo stores the activated index and emits WheelStyleChanged once.
    void zodiacAndWheelStyleAnnounceThemselves() {
        Show();
        QSignalSpy recompute(w_.get(), &TFrmNastavProgram::RecomputeRequested);
        QSignalSpy style(w_.get(), &TFrmNastavProgram::WheelStyleChanged);
        w_->Check("CheckSider")->setChecked(true);
        QCOMPARE(S().GetString("Sider", ""), std::string("1"));
        QVERIFY(w_->SpinBoxJaro()->isEnabled());
        QCOMPARE(recompute.count(), 1);
        emit w_->ComboStylKola()->activated(1);
        QCOMPARE(S().GetString("StylKola", ""), std::string("1"));
        QCOMPARE(style.count(), 1);
    }

    // Without a stored row the swatch shows the drawing's default, not the previous item's
    // colour.
    void theSwatchShowsTheColourInEffect() {
        // Removes every stored BColor row straight from the personal database, so each swatch has
        // to fall back to a default.
        f_->personal().Exec("DELETE FROM Sets WHERE Klic LIKE 'BColor%'");
        // Reload makes the settings store read the table again, so entries from before the delete
        // are gone.
        S().Reload();
        S().SetString("BColorC0_4", "clRed");
        Show();
        // Tab 3 is the colours page, as the language test's tab text shows.
        w_->PageControl1()->setCurrentIndex(3);
        // With type 0 selected, list row r stands for key BColorC0_<r>, so row 4 reads the red
        // stored under BColorC0_4.
        w_->ListBox1()->setCurrentRow(4);
        QCOMPARE(TFrmNastavProgram::SwatchColor(w_->ColorCary()), QColor(Qt::red));
        w_->ListBox1()->setCurrentRow(5);
        // Row 5 has no stored row, so the swatch must show ChartPalette's default for type 0, item
        // 5, and not the red left from row 4.
        QCOMPARE(TFrmNastavProgram::SwatchColor(w_->ColorCary()), ChartPalette::DefaultLine(0, 5));
        // ColorPozadi is shown only for row 0 of type 0; for type 1, which lists 20 items, it
        // stays hidden on every row.
        QVERIFY(w_->ColorPozadi()->isHidden());
        w_->ListBox1()->setCurrentRow(0);
        QVERIFY(!w_->ColorPozadi()->isHidden());
        QVERIFY(w_->CheckBox1()->isHidden());
        w_->RadioTyp(1)->setChecked(true);
        QCOMPARE(w_->ListBox1()->count(), 20);
        for (int i = 0; i < 20; ++i) {
            w_->ListBox1()->setCurrentRow(i);
            QVERIFY(w_->ColorPozadi()->isHidden());
        }
        // Browsing the rows wrote nothing: the default shown for row 5 was not stored.
        QVERIFY(Rows().count("BColorC0_5") == 0);

        // ChooseColor is a static hook that replaces the colour dialog, so the click below returns
        // this colour without opening a dialog.
        TFrmNastavProgram::ChooseColor = [](const QColor&, QWidget*) { return QColor(0, 0x80, 0xFF); };
        w_->RadioTyp(2)->setChecked(true);
        w_->ListBox1()->setCurrentRow(3);
        w_->ColorCary()->click();
        // Type 2, row 3 selects key BColorC2_3; the expected "$00FF8000" holds the chosen colour's
        // blue FF, green 80 and red 00 in that order.
        QCOMPARE(S().GetString("BColorC2_3", ""), std::string("$00FF8000"));
    }

    void savingUnderAnExistingNameInAnotherCaseReplacesThatScheme() {
        Show();
        w_->PageControl1()->setCurrentIndex(3);
        // The number of schemes before saving; saving under a name that exists in other letter
        // case must leave this count as it is.
        const int schemes = SchemeRows("SELECT COUNT(*) FROM Seznam");
        w_->Edit1()->setText(QStringLiteral("TMAVÉ"));
        w_->Button2()->click();
        QCOMPARE(SchemeRows("SELECT COUNT(*) FROM Seznam"), schemes);
        // Every colour in effect is saved, stored or not.
        const int keys = static_cast<int>(TFrmNastavProgram::ColorsInEffect(S()).size());
        // The scheme replaced is stored with ID 2, and it now holds one row for each colour in
        // effect.
        QCOMPARE(SchemeRows("SELECT COUNT(*) FROM Color WHERE ID = 2"), keys);
        // The groups of keys add up to 11 + 20 + 30 + 7 + 6 + 30 = 104 colours.
        QCOMPARE(keys, 11 + 20 + 30 + 7 + 6 + 15 * 2);

        w_->Edit1()->clear();
        // An empty name saves nothing and puts the focus on the name field; either the widget's
        // own focus or the application's focus widget passes.
        w_->Button2()->click();
        QCOMPARE(SchemeRows("SELECT COUNT(*) FROM Seznam"), schemes);
        QVERIFY(w_->Edit1()->hasFocus() || QApplication::focusWidget() == w_->Edit1());
    }

    void loadingWritesOnlyReadableColourKeys() {
        {
            Database color = f_->store->files().OpenColor();
            // Scheme 9 holds a non-colour key (jazyk), a value that is not a colour, a BColorPoz
            // key, a BColorC key of type 7 and a readable colour.
            color.Exec("INSERT INTO Seznam (ID, NazevCZ, NazevSK, NazevEN) VALUES (9, 'Cizí', 'Cudzia', 'Foreign');"
                       "INSERT INTO Color (ID, Klic, Barva) VALUES (9, 'jazyk', '2'), (9, 'BColorC0_3', 'not a colour'), "
                       "(9, 'BColorPoz0_1', 'yes'), (9, 'BColorC7_1', 'clRed'), (9, 'BColorC0_2', 'clLime')");
        }
        S().SetString("BColorC0_3", "clBlue");
        Show();
        w_->PageControl1()->setCurrentIndex(3);
        // Clearing the row first means only the loop below can select a scheme, and it selects the
        // row whose UserRole id is 9.
        w_->DBGrid1()->setCurrentRow(-1);
        for (int r = 0; r < w_->DBGrid1()->count(); ++r)
            if (w_->DBGrid1()->item(r)->data(Qt::UserRole).toLongLong() == 9) w_->DBGrid1()->setCurrentRow(r);
        // After loading, jazyk keeps "0", the unreadable BColorC0_3 keeps the clBlue stored
        // before, BColorC7_1 gets no row, and only clLime is taken for BColorC0_2.
        w_->Button3()->click();
        QCOMPARE(S().GetString("jazyk", ""), std::string("0"));
        QCOMPARE(S().GetString("BColorC0_3", ""), std::string("clBlue"));
        QVERIFY(Rows().count("BColorC7_1") == 0);
        QCOMPARE(S().GetString("BColorC0_2", ""), std::string("clLime"));
        // The name field shows the loaded scheme's NazevCZ name.
        QCOMPARE(w_->Edit1()->text(), QStringLiteral("Cizí"));
    }

    void deletingAsksAndNoKeepsTheScheme() {
        Show();
        w_->PageControl1()->setCurrentIndex(3);
        const int schemes = SchemeRows("SELECT COUNT(*) FROM Seznam");
        w_->DBGrid1()->setCurrentRow(0);
        // The scripted No answers the question that Button4 asks before deleting.
        f_->dialogs.Answer(TFrmDotaz::kNo);
        w_->Button4()->click();
        QCOMPARE(SchemeRows("SELECT COUNT(*) FROM Seznam"), schemes);
        // Read after the refusal, so this is the scheme that is still selected and is deleted
        // next.
        const qlonglong id = w_->DBGrid1()->currentItem()->data(Qt::UserRole).toLongLong();
        f_->dialogs.Answer(TFrmDotaz::kYes);
        w_->Button4()->click();
        QCOMPARE(SchemeRows("SELECT COUNT(*) FROM Seznam"), schemes - 1);
        // Deleting removes the scheme's Color rows as well as its Seznam row.
        QCOMPARE(SchemeRows(("SELECT COUNT(*) FROM Color WHERE ID = " + std::to_string(id)).c_str()), 0);
    }

    void theThemeNoticeComesOnlyFromTheCloseButton() {
        Show();
        // The theme list stores row + 1: row 2 gives "3".
        w_->ListBoxStyl()->setCurrentRow(2);
        QCOMPARE(S().GetString("vzhled", ""), std::string("3"));
        // Button1 closes the window and shows the theme notice once.
        w_->Button1()->click();
        QCOMPARE(f_->dialogs.shown.size(), 1);
        QCOMPARE(f_->dialogs.shown.at(0), Phrase(1519));
        w_->show();
        w_->ListBoxStyl()->setCurrentRow(3);
        // reject() closes the window by another path and shows no notice, even though the theme
        // changed again.
        w_->reject();
        QCOMPARE(f_->dialogs.shown.size(), 1);
    }

    void aFontButtonStoresItsFont() {
        Show();
        // The ChooseFont hook replaces the font dialog and returns this font, so the button stores
        // it without a dialog opening.
        TFrmNastavProgram::ChooseFont = [](const QFont&, QWidget*) -> std::optional<QFont> {
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPointSize(18);
            font.setBold(true);
            font.setUnderline(true);
            return font;
        };
        w_->PageControl1()->setCurrentIndex(4);
        // On tab 4 the help button is hidden.
        QVERIFY(w_->HelpButton()->isHidden());
        w_->ButtText(3)->click();
        // Font button 3 writes key Font3, whose value begins with the chosen size of 18; the
        // family name goes to its own key, Font3Name.
        QCOMPARE(S().GetString("Font3", ""), std::string("18;0;1;0;1;0;"));
        QCOMPARE(S().GetString("Font3Name", ""), std::string("DejaVu Serif"));
        // The button itself is redrawn in the font it stored.
        QCOMPARE(w_->ButtText(3)->font().pointSize(), 18);
    }
};

QTEST_MAIN(TFrmNastavProgramTest)
#include "TFrmNastavProgramTest.moc"
