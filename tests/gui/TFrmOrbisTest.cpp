// The orb settings window: cell validation with the mirrored cell, the block list, saving to
// the settings and the orb table, discarding and closing without saving.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include "engine/EngineState.h"
#include "gui/DialogScript.h"
#include "gui/common/UiContext.h"
#include "gui/records/TFrmOrbis.h"
#include "store/DataStore.h"
#include "store/EngineTables.h"
#include "store/ProgramFolder.h"

using namespace orvelan;
using orvelan::testing::ProgramFolder;
using orvelan::testing::RecordedMessages;

// Each slot works on its own program folder and data store, and edits the engine's orb table
// through a window built in the slot.
class TFrmOrbisTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder_;
    // Declared before store_ so that it is destroyed after it, because the store is built with a
    // reference to it.
    RecordedMessages messages_;
    std::unique_ptr<DataStore> store_;
    std::unique_ptr<EngineState> engine_;

    // Setting a cell's text is how each slot "types" into the grid; the window's own checks react
    // to the change.
    static void Edit(QTableWidget* grid, int row, int column, const QString& text) {
        grid->item(row, column)->setText(text);
    }

    // Reads the orb table from the personal database, not from the engine, so a slot can see what
    // was saved separately from what is only edited.
    OrbTable Stored() { return EngineTables::LoadOrbTable(store_->files().personal()); }

private slots:
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        store_ = std::make_unique<DataStore>(folder_->path(), messages_);
        // Start must return Continue, or the slot stops here because its data store is not usable.
        QCOMPARE(store_->Start(), StartupResult::Continue);
        engine_ = MakeEngineState();
        store_->LoadEngineTables(*engine_);
        // Phrase() and the windows read phrases and settings through UiContext, so both point at
        // this slot's store.
        UiContext::SetPhrases(&store_->phrases());
        UiContext::SetSettings(&store_->settings());
    }
    void cleanup() {
        // The global pointers are cleared before the store is shut down and freed, so nothing is
        // left pointing at a destroyed store.
        UiContext::SetPhrases(nullptr);
        UiContext::SetSettings(nullptr);
        store_->Shutdown();
        store_.reset();
        folder_.reset();
    }

    void gridHasTheGroupsAndTheSixBlocks() {
        TFrmOrbis w(*store_, *engine_);
        // Row 0 and column 0 hold the headings, which leaves 18 by 18 editable orbs.
        QCOMPARE(w.GridOrbis()->rowCount(), 19);
        QCOMPARE(w.GridOrbis()->columnCount(), 19);
        // The six blocks of orbs are picked from a list that cannot be edited.
        QCOMPARE(w.ComboOrbis()->count(), 6);
        QVERIFY(!w.ComboOrbis()->isEditable());
        QCOMPARE(w.GridOrbis()->item(1, 0)->text(), Phrase(833));  // the Sun's group
        // The heading of column 11 joins two phrases with ", ".
        QCOMPARE(w.GridOrbis()->item(0, 11)->text(), Phrase(843) + ", " + Phrase(844));
        QCOMPARE(w.GridOrbis()->item(0, 18)->text(), Phrase(416));
        QCOMPARE(w.GridOrbis()->columnWidth(0), 150);
        QVERIFY(w.GridOrbis()->rowHeight(0) >= 40);
        // No heading is cut: each fits its column and the heading row, wrapped at spaces.
        const QFontMetrics fm(w.GridOrbis()->font());
        for (int g = 1; g < w.GridOrbis()->columnCount(); ++g) {
            const QString heading = w.GridOrbis()->item(0, g)->text();
            // The heading is measured wrapped at word breaks in the column width less 4 pixels,
            // with a height of 1000 so that only the width limits the wrapping.
            const QRect needed = fm.boundingRect(QRect(0, 0, w.GridOrbis()->columnWidth(g) - 4, 1000),
                                                 Qt::TextWordWrap, heading);
            QVERIFY2(needed.width() <= w.GridOrbis()->columnWidth(g) - 4, qPrintable(heading));
            QVERIFY2(needed.height() <= w.GridOrbis()->rowHeight(0) - 4, qPrintable(heading));
        }
        // The group names in column 0 cannot be edited.
        QVERIFY(!(w.GridOrbis()->item(1, 0)->flags() & Qt::ItemIsEditable));
    }

    // Whole orbs 0..12 are taken and mirrored to the other half of the block.
    void cellValuesAreMirrored_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::newRow("largest orb") << 0 << "12" << 12;
        // An empty cell is taken as orb 0.
        QTest::newRow("empty") << 0 << "" << 0;
        QTest::newRow("in range, other aspects") << 5 << "7" << 7;
    }
    void cellValuesAreMirrored() {
        QFETCH(int, block);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        TFrmOrbis w(*store_, *engine_);
        // The combo index picks the block: engine_->orbs.v[block][row][column] holds the cell at
        // that row and column.
        w.ComboOrbis()->setCurrentIndex(block);
        Edit(w.GridOrbis(), 1, 2, typed);  // row Sun, column Moon
        QCOMPARE(w.GridOrbis()->item(1, 2)->text(), QString::number(expected));
        QCOMPARE(w.GridOrbis()->item(2, 1)->text(), QString::number(expected));
        // Both halves of the engine's table change, (1, 2) and its mirror (2, 1).
        QCOMPARE(int(engine_->orbs.v[block][1][2]), expected);
        QCOMPARE(int(engine_->orbs.v[block][2][1]), expected);
    }

    // A text that is no orb of 0..12 is neither cut to the range nor dropped in silence: a
    // notice says what is allowed, the cell keeps its orb and has the focus.
    void invalidOrbIsRefusedWithANotice_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("above the largest orb") << "15";
        QTest::newRow("negative") << "-3";
        QTest::newRow("no number") << "abc";
        QTest::newRow("fraction") << "2.5";
    }
    void invalidOrbIsRefusedWithANotice() {
        QFETCH(QString, typed);
        // DialogScript records every notice shown while it lives, in place of a real dialog.
        orvelan::testing::DialogScript dialogs;
        // Both halves of the cell are set before the window is built, so the grid starts with 6 in
        // them.
        engine_->orbs.v[0][3][4] = 6;
        engine_->orbs.v[0][4][3] = 6;
        TFrmOrbis w(*store_, *engine_);
        Edit(w.GridOrbis(), 3, 4, typed);
        // Exactly one notice, the phrase that states the allowed orbs, for every kind of bad text.
        QCOMPARE(dialogs.shown, QStringList{Phrase(3006)});
        QCOMPARE(int(engine_->orbs.v[0][3][4]), 6);
        QCOMPARE(int(engine_->orbs.v[0][4][3]), 6);
        QCOMPARE(w.GridOrbis()->item(3, 4)->text(), QString("6"));
        // The refused cell becomes the grid's current item, so the user can type again at once.
        QCOMPARE(w.GridOrbis()->currentItem(), w.GridOrbis()->item(3, 4));
    }

    void saveWritesTheTableAndTheSettings() {
        TFrmOrbis w(*store_, *engine_);
        int saved = 0;
        // Saved fires once for each save; the counter catches a second emission as well as a
        // missing one.
        connect(&w, &TFrmOrbis::Saved, this, [&saved] { ++saved; });
        w.ComboOrbis()->setCurrentIndex(2);
        Edit(w.GridOrbis(), 1, 2, "12");
        w.TrackPartner()->setValue(70);
        w.TrackTranzit()->setValue(30);
        w.SpinDekl()->setValue(2);
        // The partner label shows the slider's value followed by two spaces and a percent sign.
        QCOMPARE(w.LabelPartner()->text(), QString("70  %"));
        // Button3 saves: the edited cell of block 2 and its mirror reach the orb table, and the
        // two slider values and the spin value reach the settings.
        w.Button3()->click();
        QCOMPARE(saved, 1);
        const OrbTable stored = Stored();
        QCOMPARE(int(stored.v[2][1][2]), 12);
        QCOMPARE(int(stored.v[2][2][1]), 12);
        QCOMPARE(store_->settings().GetString("orbis_partner", ""), std::string("70"));
        QCOMPARE(store_->settings().GetString("orbis_tranzit", ""), std::string("30"));
        QCOMPARE(store_->settings().GetString("DeklOrbis", ""), std::string("2"));
    }

    void discardAndClosingWithoutSavingBringBackTheStoredTable() {
        const OrbTable before = Stored();
        TFrmOrbis w(*store_, *engine_);
        const int original = before.v[0][1][2];
        // The changed value must differ from the stored one: 9, unless the stored orb is already
        // 9, then 8.
        const int changed = original == 9 ? 8 : 9;
        Edit(w.GridOrbis(), 1, 2, QString::number(changed));
        QCOMPARE(int(engine_->orbs.v[0][1][2]), changed);
        // Button2 throws the edit away: the engine's table and the grid cell both go back to the
        // stored orb.
        w.Button2()->click();
        QCOMPARE(int(engine_->orbs.v[0][1][2]), original);
        QCOMPARE(w.GridOrbis()->item(1, 2)->text(), QString::number(original));

        Edit(w.GridOrbis(), 1, 2, QString::number(changed));
        w.show();
        // Closing with Button1 without saving also brings back the stored orb, and the stored
        // table itself still holds the original.
        w.Button1()->click();
        QCOMPARE(int(engine_->orbs.v[0][1][2]), original);
        QCOMPARE(int(Stored().v[0][1][2]), original);
    }
};

QTEST_MAIN(TFrmOrbisTest)
#include "TFrmOrbisTest.moc"
