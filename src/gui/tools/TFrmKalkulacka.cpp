/*
 * A date calculator with two tabs. The first shows the span between pickers 1 and 2 in years,
 * days, hours and minutes; the second adds or subtracts a shift typed in four boxes to picker 3.
 * Each picker has buttons that set it to now, to a workspace's moment or to midnight of its day,
 * and all values are cut to the whole minute. Set raises setting_ so OnPickerChanged ignores the
 * picker's own change signal, and each change recomputes the visible tab. The latest addition
 * result is kept in lastResult_, which can feed picker 3 again or move the transit or here-and-now
 * workspace.
 */
#include "gui/tools/TFrmKalkulacka.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "engine/DateCalculator.h"
#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/Clock.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/common/WorkspaceLink.h"
#include "gui/tools/ToolText.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 75;
// The years the pickers accept from typing, and the span a result must fall in to be moved to a
// workspace.
constexpr int kFirstYear = 1601, kLastYear = 3000;
}  // namespace

TFrmKalkulacka::TFrmKalkulacka(WorkspaceLink& link, QWidget* parent) : DialogBase("FrmKalkulacka", parent), link_(link) {
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Kalkulacka"), QRect(0, 0, 520, 330));
    Build();
}

void TFrmKalkulacka::Build() {
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(pages_);

    // Builds picker n (1 to 3) with its three buttons at index n-1. Picker 3 sits on the addition
    // tab, so its buttons recompute the addition; pickers 1 and 2 recompute the difference.
    auto pickerRow = [this](int n, QGridLayout* grid, int row) {
        auto* edit = new CivilDateTimeEdit(this);
        edit->setObjectName(QStringLiteral("DateTimer%1").arg(n));
        timers_[static_cast<std::size_t>(n - 1)] = edit;
        grid->addWidget(edit, row, 0);
        const int k = n - 1;
        nowButtons_[static_cast<std::size_t>(k)] = MakeButton(QStringLiteral("SpeedButtonNow%1").arg(n), this);
        chartButtons_[static_cast<std::size_t>(k)] = MakeButton(QStringLiteral("SpeedButtonChart%1").arg(n), this);
        midnightButtons_[static_cast<std::size_t>(k)] = MakeButton(QStringLiteral("SpeedButtonMidnight%1").arg(n), this);
        nowButtons_[static_cast<std::size_t>(k)]->setText(QStringLiteral("\u231A"));
        chartButtons_[static_cast<std::size_t>(k)]->setText(QStringLiteral("\u2609"));
        midnightButtons_[static_cast<std::size_t>(k)]->setText(QStringLiteral("0:00"));
        grid->addWidget(nowButtons_[static_cast<std::size_t>(k)], row, 1);
        grid->addWidget(chartButtons_[static_cast<std::size_t>(k)], row, 2);
        grid->addWidget(midnightButtons_[static_cast<std::size_t>(k)], row, 3);
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this, n] { OnPickerChanged(n); });
        connect(nowButtons_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, n] {
            Set(n, Now());
            n == 3 ? ComputeAddition() : ComputeDifference();
        });
        connect(midnightButtons_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, n] {
            // floor drops the fraction of the civil day, so 18:00 becomes 00:00 of the same day.
            Set(n, std::floor(Get(n)));
            n == 3 ? ComputeAddition() : ComputeDifference();
        });
        connect(chartButtons_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, n] {
            const int current = link_.CurrentSlot();
            // For the composite workspace nothing is set or recomputed.
            if (current == slot::Composite) return;
            int from = current;
            // Picker 1 takes the natal moment unless the here-and-now workspace is current;
            // pickers 2 and 3 take the current workspace's moment.
            if (n == 1) from = current == slot::Ted ? slot::Ted : slot::Nat;
            Set(n, link_.Input(from).DatumCas);
            n == 3 ? ComputeAddition() : ComputeDifference();
        });
    };

    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    auto* g1 = new QGridLayout(page1);
    pickerRow(1, g1, 0);
    pickerRow(2, g1, 1);
    // The rows are years, days, hours and minutes. Column 0 holds the labels from SetCaptions and
    // column 1 the values from ComputeDifference. Every cell gets an item here, so both can write
    // without a null check.
    grid1_ = new QTableWidget(4, 2, page1);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    grid1_->horizontalHeader()->hide();
    grid1_->verticalHeader()->hide();
    grid1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(c == 0 ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
            grid1_->setItem(r, c, item);
        }
    g1->addWidget(grid1_, 2, 0, 1, 4);
    pages_->addTab(page1, QString());

    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    auto* g2 = new QGridLayout(page2);
    pickerRow(3, g2, 0);
    // Puts the last result back into picker 3, so additions can be chained.
    speed10_ = MakeButton("SpeedButton10", page2);
    speed10_->setText(QStringLiteral("\u21B6"));
    g2->addWidget(speed10_, 0, 4);
    radio1_ = new QGroupBox(QStringLiteral("+ / -"), page2);
    radio1_->setObjectName(QStringLiteral("Radio1"));
    auto* rl = new QHBoxLayout(radio1_);
    add_ = new QRadioButton(radio1_);
    subtract_ = new QRadioButton(radio1_);
    add_->setChecked(true);
    rl->addWidget(add_);
    rl->addWidget(subtract_);
    g2->addWidget(radio1_, 1, 0, 1, 5);
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        numberLabels_[static_cast<std::size_t>(i)] = new QLabel(page2);
        // The four boxes are years, days, hours and minutes in that order, the same order as the
        // fields ComputeAddition fills; textEdited fires only on user typing.
        numbers_[static_cast<std::size_t>(i)] = new QLineEdit(QStringLiteral("0"), page2);
        numbers_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("NumberBox%1").arg(i + 1));
        boxes->addWidget(numberLabels_[static_cast<std::size_t>(i)], 0, i);
        boxes->addWidget(numbers_[static_cast<std::size_t>(i)], 1, i);
        connect(numbers_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this, [this] { ComputeAddition(); });
    }
    g2->addLayout(boxes, 2, 0, 1, 5);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(QStringLiteral("="), page2));
    label10_ = new QLabel(page2);
    label10_->setObjectName(QStringLiteral("Label10"));
    QFont bold = label10_->font();
    bold.setBold(true);
    label10_->setFont(bold);
    resultRow->addWidget(label10_, 1);
    g2->addLayout(resultRow, 3, 0, 1, 5);
    auto* transfer = new QHBoxLayout;
    button2_ = MakeButton("Button2", page2);
    button3_ = MakeButton("Button3", page2);
    transfer->addWidget(button2_);
    transfer->addWidget(button3_);
    transfer->addStretch(1);
    g2->addLayout(transfer, 4, 0, 1, 5);
    pages_->addTab(page2, QString());

    // Only add_ is connected. In the exclusive pair, choosing subtract unchecks add_, and that
    // also emits toggled.
    connect(add_, &QRadioButton::toggled, this, [this] { ComputeAddition(); });
    connect(speed10_, &QPushButton::clicked, this, [this] {
        // A lastResult_ of 0.0 means there is no valid result.
        if (lastResult_ == 0.0) return;
        Set(3, lastResult_);
        ComputeAddition();
    });
    connect(button2_, &QPushButton::clicked, this, [this] { ToWorkspace(slot::Tranz); });
    connect(button3_, &QPushButton::clicked, this, [this] { ToWorkspace(slot::Ted); });
    // Switching tabs recomputes the tab now shown.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { page == 0 ? ComputeDifference() : ComputeAddition(); });

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close_);
    bottom->addWidget(MakeHelpButton());
    layout->addLayout(bottom);
}

void TFrmKalkulacka::SetCaptions() {
    setWindowTitle(Phrase(1471));
    if (auto* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    pages_->setTabText(0, Phrase(1473));
    pages_->setTabText(1, Phrase(1474));
    for (int r = 0; r < 4; ++r) grid1_->item(r, 0)->setText(Phrase(1475 + r) + QStringLiteral(":   "));
    add_->setText(Phrase(1483));
    subtract_->setText(Phrase(1484));
    for (int i = 0; i < 4; ++i) numberLabels_[static_cast<std::size_t>(i)]->setText(Phrase(1475 + i));
    button2_->setText(Phrase(1487));
    button3_->setText(Phrase(1488));
    for (int k = 0; k < 3; ++k) {
        nowButtons_[static_cast<std::size_t>(k)]->setToolTip(Phrase(1560));
        // The glyph given in Build is replaced here by the phrase text.
        nowButtons_[static_cast<std::size_t>(k)]->setText(Phrase(1560));
        chartButtons_[static_cast<std::size_t>(k)]->setToolTip(Phrase(1481));
        midnightButtons_[static_cast<std::size_t>(k)]->setToolTip(Phrase(1482));
    }
    speed10_->setToolTip(Phrase(1486));
    close_->setText(Phrase(1029));
    for (QDateTimeEdit* e : timers_) {
        // Only a picker that Set has marked keeps its value: v is read before SetUp and written
        // back after it when nonzero.
        const double v = e->property("civil").isValid() ? CivilTime::Get(e) : 0.0;
        CivilTime::SetUp(e, UiContext::Language(), true);
        if (v != 0.0) CivilTime::Set(e, v);
    }
}

void TFrmKalkulacka::Initialize() { Open(); }

double TFrmKalkulacka::Now() const {
    // Local clock time, cut to the whole minute like every picker value.
    return CutToMinute(CivilTime::FromDateTime(Clock::Instance().Now().toLocalTime()));
}

double TFrmKalkulacka::Get(int n) const { return CutToMinute(CivilTime::Get(timers_[static_cast<std::size_t>(n - 1)])); }

void TFrmKalkulacka::Set(int n, double civil) {
    // setting_ makes OnPickerChanged return while the picker is written.
    setting_ = true;
    QDateTimeEdit* e = timers_[static_cast<std::size_t>(n - 1)];
    CivilTime::Set(e, CutToMinute(civil));
    // The civil property marks the picker as holding a value; SetCaptions checks it.
    e->setProperty("civil", true);
    setting_ = false;
}

void TFrmKalkulacka::Open() {
    pages_->setCurrentIndex(0);
    {
        // Signals are blocked so that checking add_ does not run ComputeAddition before the
        // pickers are set.
        const QSignalBlocker b(add_);
        add_->setChecked(true);
    }
    const double now = Now();
    double a = now, b = now, start = now;
    // All three pickers default to now. With the transit workspace current, pickers 1 and 3 get
    // the transit moment and picker 2 the natal one; with slot Par, picker 1 gets the natal moment
    // and pickers 2 and 3 get Par's.
    switch (link_.CurrentSlot()) {
    case slot::Ted: b = start = link_.Input(slot::Ted).DatumCas; break;
    case slot::Nat: b = start = link_.Input(slot::Nat).DatumCas; break;
    case slot::Par:
        a = link_.Input(slot::Nat).DatumCas;
        b = start = link_.Input(slot::Par).DatumCas;
        break;
    case slot::Tranz:
        a = start = link_.Input(slot::Tranz).DatumCas;
        b = link_.Input(slot::Nat).DatumCas;
        break;
    default: break;
    }
    Set(1, a);
    Set(2, b);
    Set(3, start);
    ComputeDifference();
    ComputeAddition();
}

void TFrmKalkulacka::OnPickerChanged(int n) {
    if (setting_) return;
    QDateTimeEdit* e = timers_[static_cast<std::size_t>(n - 1)];
    const int year = e->dateTime().date().year();
    // Only typing, with focus in the picker, is clamped. A year outside 1601..3000 moves to the
    // nearer limit year with the same month, day and time, the day capped at that month's length:
    // 31 March 3050 becomes 31 March 3000.
    if (e->hasFocus() && (year < kFirstYear || year > kLastYear)) {
        const CivilDateTime t = DecodeCivil(CivilTime::Get(e));
        const int y = year < kFirstYear ? kFirstYear : kLastYear;
        Set(n, EncodeCivil(y, t.month, std::min(t.day, DaysInMonth(y, t.month)), t.hour, t.minute));
    }
    // The Set above returns early through the setting_ guard, so the recompute happens once, here.
    pages_->currentIndex() == 0 ? ComputeDifference() : ComputeAddition();
}

void TFrmKalkulacka::ComputeDifference() {
    // Years, days and hours are shown with seven decimals, minutes as a whole number.
    const DateSpan s = DateDifference(Get(1), Get(2));
    const QLocale locale = ToolLocale();
    grid1_->item(0, 1)->setText(locale.toString(s.years, 'f', 7));
    grid1_->item(1, 1)->setText(locale.toString(s.days, 'f', 7));
    grid1_->item(2, 1)->setText(locale.toString(s.hours, 'f', 7));
    grid1_->item(3, 1)->setText(locale.toString(static_cast<qlonglong>(s.minutes)));
}

void TFrmKalkulacka::ComputeAddition() {
    DateShift shift;
    long long* fields[] = {&shift.years, &shift.days, &shift.hours, &shift.minutes};
    for (int i = 0; i < 4; ++i) {
        const QString text = numbers_[static_cast<std::size_t>(i)]->text().trimmed();
        if (text.isEmpty()) continue;  // an empty box counts as 0
        bool ok = false;
        *fields[i] = text.toLongLong(&ok);
        if (!ok) return;  // not a whole number (yet): the result stays as it was
    }
    // ShiftFieldOutOfRange gives 0 when every box is within its limit, otherwise the box's
    // position 1..4. Phrase(1474 + beyond) is then that box's own label: 2 gives 1476, the days
    // label.
    const int beyond = ShiftFieldOutOfRange(shift);
    std::optional<double> result;
    if (beyond == 0) result = AddToDate(Get(3), shift, subtract_->isChecked());
    if (!result) {
        // A box beyond its limit is named; a result outside the years 1..9999 said so.
        label10_->setText(beyond ? Phrase(3500) + QStringLiteral(": ") + Phrase(1474 + beyond) : Phrase(1485));
        // Without a result, chaining and both transfer buttons are disabled and lastResult_
        // returns to 0.
        speed10_->setEnabled(false);
        lastResult_ = 0.0;
        button2_->setEnabled(false);
        button3_->setEnabled(false);
        return;
    }
    lastResult_ = *result;
    // The weekday name is the phrase at 1107 plus DayOfWeek of the result.
    label10_->setText(Phrase(1106 + DayOfWeek(*result) + 1) + QStringLiteral(", ") + CivilText(*result, true));
    speed10_->setEnabled(true);
    const int year = CivilYear(*result);
    // A transfer needs a result year within 1601..3000 and a natal place id of at least 1.
    const bool transferable = year >= kFirstYear && year <= kLastYear && link_.Input(slot::Nat).MistoID >= 1;
    button2_->setEnabled(transferable);
    button3_->setEnabled(transferable);
}

void TFrmKalkulacka::ToWorkspace(int slot) {
    if (lastResult_ == 0.0) return;
    // The zone is looked up in the target workspace's state at the local result. With zone +2, a
    // result of 12:00 becomes the Julian day of 10:00 UT, and the local moment goes along
    // unchanged.
    const double zone = link_.Zones().ZoneOffset(link_.Input(slot).stat, lastResult_);
    link_.MoveWorkspace(slot, JulianDayFromCivil(lastResult_, zone), zone, lastResult_);
}

}  // namespace orvelan
