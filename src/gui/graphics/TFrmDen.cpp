/*
 * Shows the events of one local calendar day on a time line. Compute puts the current slot's
 * place, zone table and masks (for a transit, also the natal positions) into a OneDayRequest. It
 * runs ComputeOneDay with a progress callback, turns each DayEvent into a TimelineMark with text
 * and colour, and works out the local clock hour at each full hour. DayTimeline only draws what
 * SetDay gave it, either on screen or into an image for JPEG export. Initialize picks the slot and
 * the date and queues the first Compute; the OK, previous and next buttons and the date field each
 * recompute.
 */
#include "gui/graphics/TFrmDen.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/AspectKinds.h"
#include "engine/ComputeContext.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/OneDay.h"
#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/UiContext.h"
#include "gui/common/WorkspaceLink.h"
#include "gui/graphics/ImageExport.h"
#include "gui/graphics/ObjectNames.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {

constexpr int kHelpPage = 26;
// The phrase of a sign is kSignPhrase plus the sign's number 1..12.
constexpr int kSignPhrase = 857;  // + sign 1..12
const QColor kSignColour(255, 255, 0);
const QColor kAspectColour(255, 251, 240);
const QColor kSpecialColour(173, 255, 47);
const QColor kSolarColour(135, 206, 235);
constexpr int kMargin = 5;

// House numerals for 1..12; any other value gives an empty string.
QString Roman(int n) {
    static const char* const kRoman[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return n >= 1 && n <= 12 ? QString::fromLatin1(kRoman[n]) : QString();
}

}  // namespace

void DayTimeline::SetDay(int minutes, std::vector<int> hourLabels, std::vector<TimelineMark> marks) {
    // Clamped to at least 1 because Paint divides by minutes_ when it maps a minute to x.
    minutes_ = std::max(minutes, 1);
    hourLabels_ = std::move(hourLabels);
    marks_ = std::move(marks);
    update();
}

QImage DayTimeline::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter p(&image);
    Paint(p);
    return image;
}

void DayTimeline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p);
}

void DayTimeline::Paint(QPainter& p) const {
    const int w = width(), h = height();
    p.fillRect(0, 0, w, h, Qt::white);
    // The axis sits 50 px above the bottom, leaving room for the hour labels and ticks under it.
    const int axis = h - 50;
    const double span = w - 2.0 * kMargin;
    // Maps a minute to a pixel. With a width of 1010 the span is 1000, and over 1440 minutes
    // minute 720 lands at x = 5 + 500 = 505.
    auto x = [&](double minute) { return static_cast<int>(std::lround(kMargin + span * minute / minutes_)); };
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(kMargin, axis, w - kMargin, axis);
    QFont big = font();
    big.setPointSize(10);
    QFont small = font();
    small.setPointSize(7);
    for (int m = 0; m <= minutes_; m += 60) {
        p.setPen(Qt::black);
        p.drawLine(x(m), axis, x(m), axis + 10);
        p.setFont(big);
        // A missing label, such as when fewer labels than hours were given, shows as 0.
        const int hour = m / 60 < static_cast<int>(hourLabels_.size()) ? hourLabels_[static_cast<std::size_t>(m / 60)] : 0;
        p.drawText(QRect(x(m) - 15, axis + 12, 30, 16), Qt::AlignCenter, QString::number(hour));
        // The last labelled hour gets no subdivisions. With 1440 minutes, m = 1380 still gets its
        // small ticks and m = 1440 stops here.
        if (m + 60 > minutes_) break;
        p.setFont(small);
        p.setPen(Qt::darkGray);
        // 23 small ticks at 2.5-minute steps (m + 2.5 to m + 57.5) split the hour into 24 parts.
        for (int s = 1; s < 24; ++s) {
            const int sx = x(m + s * 2.5);
            p.drawLine(sx, axis, sx, axis + 5);
        }
    }
    // Indicators: stacked in rows above the axis so that their texts do not overlap.
    p.setFont(big);
    const QFontMetrics fm(big);
    const int rowHeight = fm.height() + 6;
    // rowEnd[r] is the right edge, plus a 2 px gap, of the last box placed in row r. Each mark
    // goes into the first row whose end is not past its left edge. A box at left 100 and 80 wide
    // sets row 0's end to 182, so the next box starting at 150 goes to row 1.
    std::vector<int> rowEnd;
    for (const TimelineMark& mark : marks_) {
        const int mx = x(mark.minute);
        const int tw = fm.horizontalAdvance(mark.text) + 8;
        // Keeps the box inside the widget; a box wider than the widget starts at 0.
        const int left = std::clamp(mx - tw / 2, 0, std::max(0, w - tw));
        std::size_t row = 0;
        while (row < rowEnd.size() && rowEnd[row] > left) ++row;
        if (row == rowEnd.size()) rowEnd.push_back(0);
        rowEnd[row] = left + tw + 2;
        // Row 0 sits just above the axis, and each further row sits one rowHeight higher.
        const int top = axis - 12 - static_cast<int>(row + 1) * rowHeight;
        p.setPen(QPen(Qt::gray, 1));
        // The connector runs from the box down to the axis at the event's exact minute, even when
        // clamping moved the box sideways.
        p.drawLine(mx, top + rowHeight - 4, mx, axis);
        const QRect box(left, top, tw, rowHeight - 4);
        p.fillRect(box, mark.colour);
        p.setPen(Qt::black);
        p.drawRect(box);
        p.drawText(box, Qt::AlignCenter, mark.text);
    }
}

TFrmDen::TFrmDen(WorkspaceLink& link, QWidget* parent) : DialogBase("FrmDen", parent), link_(link) {
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Den"), QRect(0, 0, 1100, 520));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    timeline_ = new DayTimeline(this);
    timeline_->setObjectName(QStringLiteral("TimeLine"));
    timeline_->setMinimumSize(600, 300);
    layout->addWidget(timeline_, 1);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setTextVisible(false);
    layout->addWidget(progress_);
    auto* row = new QHBoxLayout;
    previous_ = MakeButton("ButtonPrev", this);
    date_ = CivilDateTimeEdit::MakeDate(this);
    date_->setObjectName(QStringLiteral("DateEdit1"));
    date_->setCalendarPopup(true);
    next_ = MakeButton("ButtonNext", this);
    auto* ok = MakeButton("ButtonOK", this);
    ok->setText(QStringLiteral("OK"));
    auto* jpg = MakeButton("ButtonJPG", this);
    jpg->setText(QStringLiteral("JPG"));
    close_ = MakeButton("Button1", this);
    for (QWidget* w : {static_cast<QWidget*>(previous_), static_cast<QWidget*>(date_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(ok), static_cast<QWidget*>(jpg)})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(close_);
    row->addWidget(MakeHelpButton());
    layout->addLayout(row);

    connect(previous_, &QPushButton::clicked, this, [this] { MoveDay(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { MoveDay(1); });
    connect(ok, &QPushButton::clicked, this, &TFrmDen::Compute);
    connect(jpg, &QPushButton::clicked, this, [this] { ImageExport::SaveJpeg(this, timeline_->Render()); });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    date_->installEventFilter(this);
    connect(date_, &QDateTimeEdit::editingFinished, this, [this] {
        // Qt emits editingFinished both on Return and when focus leaves the field; the focus check
        // recomputes only in the first case.
        if (date_->hasFocus()) Compute();
    });
}

void TFrmDen::SetCaptions() {
    setWindowTitle(Phrase(216));
    if (auto* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    previous_->setText(Phrase(1461));
    next_->setText(Phrase(1460));
    close_->setText(Phrase(1029));
    date_->setDisplayFormat(CivilTime::DisplayFormat(UiContext::Language(), false));
}

void TFrmDen::Initialize() {
    slot_ = link_.CurrentSlot();
    // A composite slot is not computed as itself; the day is computed for the slot::Ted input
    // instead.
    if (slot_ == slot::Composite) slot_ = slot::Ted;
    date_->setDate(CivilTime::ToDateTime(link_.Input(slot_).DatumCas).date());
    // Computed once the window is on the screen.
    QMetaObject::invokeMethod(this, &TFrmDen::Compute, Qt::QueuedConnection);
}

void TFrmDen::MoveDay(int days) {
    QDate d = date_->date().addDays(days);
    // Dates outside 1601..3000 are refused: the field and the timeline stay unchanged.
    if (d.year() < 1601 || d.year() > 3000) return;
    date_->setDate(d);
    Compute();
}

void TFrmDen::Compute() {
    const EngineState& engine = link_.Engine();
    // Both Par and Tranz count as transits and get the natal positions and mask.
    const bool transit = slot_ == slot::Par || slot_ == slot::Tranz;
    const Clovek& in = link_.Input(slot_);
    const ZoneTable& zones = link_.Zones();
    const int stat = in.stat;
    // Qt::UTC keeps QDateTime from applying the machine's time zone, so day is the civil day
    // number at 0:00 of the chosen date.
    const double day = CivilTime::FromDateTime(QDateTime(date_->date(), QTime(0, 0), Qt::UTC));

    OneDayRequest r;
    r.localDate = day;
    // The zone is looked up for the input's stat at any local moment, so a summer-time change
    // within the day is seen. Later, this code also calls it to compare the day's start with the
    // next day.
    r.zoneAt = [&zones, stat](double local) { return zones.ZoneOffset(stat, local); };
    r.latitude = in.MistoSirka;
    r.longitude = in.MistoDelka;
    r.objectMask = link_.DisplayMask(slot_);
    r.aspectMask = link_.AspectMask(slot_);
    if (transit) {
        r.natal = &engine.chart[slot::Nat].pl;
        r.natalTimeKnown = !link_.Input(slot::Nat).CasNeznamy;
        r.natalMask = link_.DisplayMask(slot::Nat);
    }
    // The day's length in minutes comes from the request; it is 1440 except on a day when the zone
    // changes.
    const int minutes = DayMinutes(r);
    progress_->setRange(0, minutes + 2);
    r.progress = [this](int done, int) {
        progress_->setValue(done);
        // repaint draws the bar at once, because the computation runs on this thread and no paint
        // events are processed until it ends.
        progress_->repaint();
        return true;
    };
    // The clock is held and the window disabled only for the computation, then released in reverse
    // order.
    link_.HoldClock(true);
    setEnabled(false);
    ComputeContext ctx(engine);
    const std::vector<DayEvent> events = ComputeOneDay(ctx, r);
    setEnabled(true);
    link_.HoldClock(false);
    progress_->setValue(0);

    const PhraseSource& phrases = UiContext::Phrases();
    auto name = [&](int o) { return ObjectNames::Name(engine, phrases, o); };
    auto clock = [](const DayEvent& e) {
        // The fraction of the day past local midnight; the 1e-9 keeps a value a hair under a whole
        // day from flooring one day too low. A fraction of 0.5 gives 720 minutes and " (12:00)"; %
        // 1440 folds a rounding up to 1440 into 0.
        const double t = e.local - std::floor(e.local + 1e-9);
        const int m = static_cast<int>(std::lround(t * 1440.0)) % 1440;
        return QStringLiteral(" (%1:%2)").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
    };
    std::vector<TimelineMark> marks;
    for (const DayEvent& e : events) {
        TimelineMark mark;
        mark.minute = e.minute;
        const QString special = e.phrase ? QStringLiteral(" = ") + Phrase(e.phrase) : QString();
        switch (e.type) {
        case DayEventType::Sign:
            mark.text = name(e.object1) + QStringLiteral(" \u2192 ") + Phrase(kSignPhrase + e.signOrHouse) + special + clock(e);
            mark.colour = e.phrase ? kSpecialColour : kSignColour;
            break;
        case DayEventType::House:
            mark.text = name(e.object1) + QStringLiteral(" \u2192 ") + Roman(e.signOrHouse) + clock(e);
            mark.colour = kSpecialColour;
            break;
        case DayEventType::Aspect:
            mark.text = name(e.object1) + QStringLiteral(" ") + QString::fromStdString(AspectName(phrases, e.aspect)) +
                        QStringLiteral(" ") + name(e.object2) + special + clock(e);
            mark.colour = e.phrase ? kSpecialColour : kAspectColour;
            break;
        case DayEventType::Rise:
        case DayEventType::Set:
        case DayEventType::Noon: {
            // Rise, set and noon each use their own phrase and share one colour.
            const int phrase = e.type == DayEventType::Rise ? 1602 : e.type == DayEventType::Set ? 1603 : 1604;
            mark.text = Phrase(phrase) + clock(e);
            mark.colour = kSolarColour;
            break;
        }
        }
        // On a day summer time begins or ends, every time says its zone.
        if (r.zoneAt(day) != r.zoneAt(day + 1.0)) {
            mark.text.chop(1);
            mark.text += QStringLiteral(" UT") + QString::fromStdString(FormatZoneOffset(e.zone)) + QStringLiteral(")");
        }
        marks.push_back(mark);
    }
    // Hour labels: the local clock hour at each full hour since the day's start.
    std::vector<int> hours;
    // The UT Julian day of local midnight, from which every full hour is counted.
    const double startJD = JulianDayFromCivil(day, r.zoneAt(day));
    for (int m = 0; m <= minutes; m += 60) {
        const double ut = CivilFromJulianDay(startJD + m / 1440.0);
        // Each hour's zone is the start zone while the zone looked up at that moment still equals
        // it, and the next day's zone after that. On a day when the zone goes from 1 to 2, the
        // labels run 0, 1, 3, 4 and so on.
        const double z = r.zoneAt(ut + r.zoneAt(day) / 24.0) == r.zoneAt(day) ? r.zoneAt(day) : r.zoneAt(day + 1.0);
        const double local = ut + z / 24.0;
        // The clock hour is the day fraction times 24, rounded, so minute noise does not change
        // the label, and folded into 0..23.
        hours.push_back(static_cast<int>(std::lround((local - std::floor(local + 1e-9)) * 24.0)) % 24);
    }
    timeline_->SetDay(minutes, std::move(hours), std::move(marks));
    const QString date = CivilTime::ToDateTime(day).toString(CivilTime::DisplayFormat(UiContext::Language(), false));
    // A transit heading names the natal person; any other heading names the place.
    if (transit)
        heading_->setText(QString::fromStdString(link_.Input(slot::Nat).Jmeno) + QStringLiteral(": ") + Phrase(315) +
                          QStringLiteral(", ") + date);
    else
        heading_->setText(date + QStringLiteral(", ") + QString::fromStdString(in.MistoNazev));
}

}  // namespace orvelan
