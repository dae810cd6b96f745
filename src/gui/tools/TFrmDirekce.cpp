/*
 * Moves the transit workspace to a directed moment, set either by an age in the spin box or by a
 * chosen day, and keeps the other control showing the matching value. A user edit goes to
 * AgeChanged or DayChanged. These set ageMode_ and call Direct, which computes the Julian day for
 * the active mode, writes the other control and passes the moment to the workspace link. The
 * showing_ flag is raised around every write the code makes to a control, so the change handlers
 * never take those writes for user edits.
 */
#include "gui/tools/TFrmDirekce.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

#include "engine/Directions.h"
#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/Clock.h"
#include "gui/common/UiContext.h"
#include "gui/common/WorkspaceLink.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 40;
}

TFrmDirekce::TFrmDirekce(WorkspaceLink& link, QWidget* parent) : DialogBase("FrmDirekce", parent), link_(link) {
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Direkce"), QRect(0, 0, 380, 150));
    auto* grid = new QGridLayout(this);
    label1_ = new QLabel(this);
    spin_ = new QSpinBox(this);
    spin_->setObjectName(QStringLiteral("SpinBox1"));
    // A wide first range; Initialize narrows it to the range DirectionAgeRange gives for the natal
    // moment.
    spin_->setRange(-kDirectionAgeLimit, kDirectionAgeLimit);
    label3_ = new QLabel(this);
    label2_ = new QLabel(this);
    date_ = CivilDateTimeEdit::MakeDate(this);
    date_->setObjectName(QStringLiteral("DateEdit1"));
    date_->setCalendarPopup(true);
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(spin_, 0, 1);
    grid->addWidget(label3_, 0, 2);
    grid->addWidget(label2_, 1, 0);
    grid->addWidget(date_, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close_);
    bottom->addWidget(MakeHelpButton());
    grid->addLayout(bottom, 2, 0, 1, 3);

    // A change counts as the user's only while the control has focus and no write by the code is
    // in progress.
    connect(spin_, &QSpinBox::valueChanged, this, [this](int v) {
        if (!showing_ && spin_->hasFocus()) AgeChanged(v);
    });
    connect(date_, &QDateTimeEdit::dateChanged, this, [this](const QDate& d) {
        // The picked date is passed on as 00:00 UTC of that day.
        if (!showing_ && date_->hasFocus()) DayChanged(CivilTime::FromDateTime(QDateTime(d, QTime(0, 0), Qt::UTC)));
    });
}

void TFrmDirekce::SetCaptions() {
    setWindowTitle(Phrase(1246));
    if (auto* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    label1_->setText(Phrase(1242) + QStringLiteral(":"));
    label2_->setText(Phrase(1243) + QStringLiteral(":"));
    label3_->setText(Phrase(1475));
    close_->setText(Phrase(1029));
    date_->setDisplayFormat(CivilTime::DisplayFormat(UiContext::Language(), false));
}

void TFrmDirekce::Initialize() {
    ageMode_ = true;
    const Clovek& natal = link_.Input(slot::Nat);
    const AgeRange range = DirectionAgeRange(natal.JD);
    showing_ = true;
    spin_->setRange(range.low, range.high);
    // The starting age is the present calendar year minus the birth year, held inside the range:
    // born 1980 and now 2024 gives 44.
    spin_->setValue(std::clamp(Clock::Instance().Now().date().year() - CivilYear(natal.DatumCas), range.low, range.high));
    showing_ = false;
    Direct();
}

void TFrmDirekce::AgeChanged(int age) {
    ageMode_ = true;
    showing_ = true;
    spin_->setValue(age);
    showing_ = false;
    Direct();
}

void TFrmDirekce::DayChanged(double civilDate) {
    const CivilDateTime t = DecodeCivil(civilDate);
    double day = std::floor(civilDate);
    // A year outside 1601..3000 snaps to the first or last day of that span; otherwise floor only
    // drops the time of day.
    if (t.year < 1601) day = EncodeCivil(1601, 1, 1);
    if (t.year > 3000) day = EncodeCivil(3000, 12, 31);
    ageMode_ = false;
    showing_ = true;
    date_->setDate(CivilTime::ToDateTime(day).date());
    showing_ = false;
    Direct();
}

void TFrmDirekce::Direct() {
    const Clovek& natal = link_.Input(slot::Nat);
    const Clovek& transit = link_.Input(slot::Tranz);
    double jd;
    int age;
    if (ageMode_) {
        age = spin_->value();
        jd = DirectedJD(natal.JD, age);
    } else {
        const double day = CivilTime::FromDateTime(date_->dateTime());
        jd = DirectedDayJD(day);
        age = DirectedAge(day, natal.DatumCas);
    }
    const double utc = CivilFromJulianDay(jd);
    // The zone of the transit person's state is looked up at the UT moment. The local civil time
    // is UT plus the zone's hours as a fraction of a day, so zone 2 adds 2/24.
    const double zone = link_.Zones().ZoneOffset(transit.stat, utc);
    const double local = utc + zone / 24.0;
    showing_ = true;
    // In age mode the date shows the local day; in day mode the age is clamped to the spin box
    // limits.
    if (ageMode_)
        date_->setDate(CivilTime::ToDateTime(local).date());
    else
        spin_->setValue(std::clamp(age, spin_->minimum(), spin_->maximum()));
    showing_ = false;
    link_.MoveWorkspace(slot::Tranz, jd, zone, local);
}

}  // namespace orvelan
