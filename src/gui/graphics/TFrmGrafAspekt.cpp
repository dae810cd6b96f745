/*
 * Plots, over a span of years, the angle between a transiting planet and one natal object or house
 * cusp. The form collects the planet, the natal point, the start date and the span. Compute checks
 * them and asks AspectDistanceSeries for one distance per horizontal pixel between the start and
 * end moments. AspectGraphView draws the 0–180° scale, the date ticks and the curve, and turns a
 * mouse position into a fraction of the span. Hovering fills the info line through InfoText, and
 * clicking moves the transit workspace to that date through MoveTransit. The window's opacity is a
 * slider that is saved to the settings when the window hides.
 */
#include "gui/graphics/TFrmGrafAspekt.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/AspectGraph.h"
#include "engine/ChartValidity.h"
#include "engine/DateCalculator.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/common/WorkspaceLink.h"
#include "gui/graphics/ImageExport.h"
#include "gui/graphics/ObjectNames.h"
#include "store/SettingsStore.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 39;
// Upper limit on samples, however wide the view is.
constexpr int kMaxSamples = 5000;
// Days per year used to turn a day difference into an age.
constexpr double kAgeYear = 365.24;

QString DateText(double civil) {
    return CivilTime::ToDateTime(civil).toString(CivilTime::DisplayFormat(UiContext::Language(), false));
}
}  // namespace

AspectGraphView::AspectGraphView(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void AspectGraphView::SetData(AspectGraphData data) {
    data_ = std::move(data);
    update();
}

double AspectGraphView::FractionAt(int x, int y) const {
    const int w = width() - 2 * kMargin, h = height() - 2 * kMargin;
    if (!data_.valid || w <= 0 || x < kMargin || x > kMargin + w || y < kMargin || y > kMargin + h) return -1.0;
    return static_cast<double>(x - kMargin) / w;
}

// Rounds the fraction to the nearest sample: with 601 samples, f = 0.5 gives index 300. Returns −1
// when there are no samples.
int AspectGraphView::SampleAt(double f) const {
    const int n = static_cast<int>(data_.distances.size());
    if (n == 0) return -1;
    return std::clamp(static_cast<int>(std::lround(f * (n - 1))), 0, n - 1);
}

// Linear between the local start and end, matching the evenly spaced samples.
double AspectGraphView::LocalAt(double f) const { return data_.startLocal + f * (data_.endLocal - data_.startLocal); }

QImage AspectGraphView::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter p(&image);
    Paint(p);
    return image;
}

void AspectGraphView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p);
}

void AspectGraphView::Paint(QPainter& p) const {
    const int W = width(), H = height(), M = kMargin;
    const int h = H - 2 * M, w = W - 2 * M;
    p.fillRect(0, 0, W, H, QColor(224, 255, 255));
    if (!data_.valid || w <= 0 || h <= 0) return;
    QFont title(QStringLiteral("Arial"), 10, QFont::Bold);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 5, W, QFontMetrics(title).height()), Qt::AlignHCenter | Qt::AlignTop, data_.title);
    QFont small(QStringLiteral("Arial"), 8);
    p.setFont(small);
    const QFontMetrics fm(small);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(M, M, M, H - M);
    // Seven ticks run from 180 at the top to 0 at the bottom in steps of 30°, using the same
    // distance/180 scale as the curve.
    for (int i = 0; i <= 6; ++i) {
        const int y = M + i * h / 6;
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(M - 10, y, M, y);
        p.drawText(QRect(2, y - fm.height() / 2, M - 12, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, QString::number(180 - 30 * i));
        p.setPen(QPen(QColor(135, 206, 235), 1, Qt::DotLine));
        p.drawLine(M, y, W - M, y);
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(M, H - M, W - M, H - M);
    // Date ticks, each labelled with the local date at its place.
    const double o = 1.5 * fm.horizontalAdvance(QStringLiteral("88.88.8888"));
    const double t = w / o;
    for (int k = 0; k <= static_cast<int>(t); ++k) {
        const int x = static_cast<int>(std::lround(M + o * k));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(x, H - M, x, H - M + 7);
        const QString label = DateText(std::floor(LocalAt(static_cast<double>(x - M) / w)));
        p.drawText(QRect(x - 60, H - M + 10, 120, fm.height()), Qt::AlignHCenter | Qt::AlignTop, label);
    }
    const int n = static_cast<int>(data_.distances.size());
    // At least two samples are needed, because x divides by n − 1.
    if (n < 2) return;
    QPolygon curve;
    for (int j = 0; j < n; ++j)
        curve << QPoint(static_cast<int>(std::lround(M + static_cast<double>(j) * w / (n - 1))),
                        static_cast<int>(std::lround(M + h - h * data_.distances[static_cast<std::size_t>(j)] / 180.0)));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 2));
    p.drawPolyline(curve);
}

void AspectGraphView::mouseMoveEvent(QMouseEvent* e) { emit Hovered(FractionAt(e->pos().x(), e->pos().y())); }

void AspectGraphView::mousePressEvent(QMouseEvent* e) {
    const double f = FractionAt(e->pos().x(), e->pos().y());
    if (f >= 0.0) emit Clicked(f);
}

// −1 makes InfoText return an empty string, so the info line clears when the mouse leaves.
void AspectGraphView::leaveEvent(QEvent*) { emit Hovered(-1.0); }

TFrmGrafAspekt::TFrmGrafAspekt(WorkspaceLink& link, QWidget* parent) : DialogBase("FrmGrafAspekt", parent), link_(link) {
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("GrafAspekt"), QRect(0, 0, 1000, 560));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QGridLayout;
    for (auto*& l : labels_) l = new QLabel(this);
    planets_ = new QComboBox(this);
    planets_->setObjectName(QStringLiteral("ListPlanet"));
    natal_ = new QComboBox(this);
    natal_->setObjectName(QStringLiteral("ListNatal"));
    start_ = CivilDateTimeEdit::MakeDate(this);
    start_->setObjectName(QStringLiteral("DateStart"));
    start_->setCalendarPopup(true);
    span_ = new QSpinBox(this);
    span_->setObjectName(QStringLiteral("SpinSpan"));
    // The span in whole years; Compute can lower it further for the chosen planet.
    span_->setRange(1, 100);
    QWidget* fields[] = {planets_, natal_, start_, span_};
    for (int i = 0; i < 4; ++i) {
        inputs->addWidget(labels_[i], 0, i);
        inputs->addWidget(fields[i], 1, i);
    }
    auto* ok = MakeButton("ButtonOK", this);
    ok->setText(QStringLiteral("OK"));
    auto* jpg = MakeButton("ButtonJPG", this);
    jpg->setText(QStringLiteral("JPG"));
    inputs->addWidget(ok, 1, 4);
    inputs->addWidget(jpg, 1, 5);
    opacity_ = new QSlider(Qt::Horizontal, this);
    opacity_->setObjectName(QStringLiteral("TrackBar1"));
    opacity_->setRange(30, 100);
    opacity_->setFixedWidth(100);
    inputs->addWidget(opacity_, 1, 6);
    inputs->setColumnStretch(1, 1);
    layout->addLayout(inputs);
    view_ = new AspectGraphView(this);
    view_->setObjectName(QStringLiteral("Image1"));
    view_->setMinimumSize(400, 250);
    layout->addWidget(view_, 1);
    auto* bottom = new QHBoxLayout;
    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("LabelInfo"));
    bottom->addWidget(info_, 1);
    close_ = MakeButton("Button1", this);
    bottom->addWidget(close_);
    bottom->addWidget(MakeHelpButton());
    layout->addLayout(bottom);

    connect(ok, &QPushButton::clicked, this, &TFrmGrafAspekt::Compute);
    connect(jpg, &QPushButton::clicked, this, [this] { ImageExport::SaveJpeg(this, view_->Render()); });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(view_, &AspectGraphView::Hovered, this, [this](double f) { info_->setText(InfoText(f)); });
    connect(view_, &AspectGraphView::Clicked, this, &TFrmGrafAspekt::MoveTransit);
    connect(opacity_, &QSlider::valueChanged, this, [this](int v) { setWindowOpacity(v / 100.0); });
    connect(planets_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The list's index + 1 is taken as the object number, as Compute does too. For the Moon
        // the span is fixed at 1 year and the field is disabled.
        const bool moon = index + 1 == obj::Moon;
        span_->setEnabled(!moon);
        if (moon) span_->setValue(1);
    });
    connect(start_, &QDateTimeEdit::dateChanged, this, [this](const QDate& d) {
        // A year outside 1601..3000 is moved to the nearer bound. For example, 29 February 3004
        // becomes 28 February 3000. The corrected date fires this handler again, and it then
        // returns here.
        if (d.year() >= 1601 && d.year() <= 3000) return;
        // The year to the nearer bound; 29 February becomes the 28th in a common year.
        const int y = d.year() < 1601 ? 1601 : 3000;
        start_->setDate(QDate(y, d.month(), std::min(d.day(), QDate(y, d.month(), 1).daysInMonth())));
    });
}

void TFrmGrafAspekt::SetCaptions() {
    setWindowTitle(Phrase(1683));
    if (auto* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    const int captions[] = {1684, 1685, 1686, 1687};
    for (int i = 0; i < 4; ++i) labels_[i]->setText(Phrase(captions[i]) + QStringLiteral(":"));
    close_->setText(Phrase(1029));
    start_->setDisplayFormat(CivilTime::DisplayFormat(UiContext::Language(), false));
    // The planet list is rebuilt because its names follow the language; the selection is kept by
    // index.
    const int planet = std::max(0, planets_->currentIndex());
    planets_->clear();
    for (int o = obj::Sun; o <= obj::Pluto; ++o) planets_->addItem(ObjectNames::Name(link_.Engine(), UiContext::Phrases(), o));
    planets_->setCurrentIndex(planet);
}

void TFrmGrafAspekt::FillNatalList() {
    // The previous selection is remembered by object number rather than by index, so it survives
    // when the list changes; it defaults to the Sun.
    const int previous = natal_->currentIndex() >= 0 && natal_->currentIndex() < static_cast<int>(natalObjects_.size())
                             ? natalObjects_[static_cast<std::size_t>(natal_->currentIndex())]
                             : obj::Sun;
    natal_->clear();
    natalObjects_.clear();
    const EngineState& e = link_.Engine();
    const std::string mask = link_.DisplayMask(slot::Nat);
    const bool timeKnown = !link_.Input(slot::Nat).CasNeznamy;
    for (int o = 1; o <= obj::LastLot; ++o) {
        // An object is listed only if mask character o − 1 is '1' and its natal longitude is set.
        if (o > static_cast<int>(mask.size()) || mask[static_cast<std::size_t>(o - 1)] != '1') continue;
        if (!IsSet(e.chart[slot::Nat].pl[static_cast<std::size_t>(o)].delka)) continue;
        natalObjects_.push_back(o);
        natal_->addItem(ObjectNames::Name(e, UiContext::Phrases(), o));
    }
    // House cusps are offered only when the birth time is known.
    if (timeKnown) {
        static const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
        for (int k = 0; k < 12; ++k) {
            natalObjects_.push_back(obj::FirstCusp + k);
            natal_->addItem(QString::fromLatin1(kRoman[k]) + QStringLiteral(" ") + Phrase(162));
        }
    }
    const auto it = std::find(natalObjects_.begin(), natalObjects_.end(), previous);
    // Reselects the previous object if it is still listed, otherwise the first entry.
    natal_->setCurrentIndex(it == natalObjects_.end() ? 0 : static_cast<int>(it - natalObjects_.begin()));
}

void TFrmGrafAspekt::Initialize() {
    // An empty setting gives 100. Other values are parsed with atoi and clamped to 30..100, so a
    // non-numeric value ends up at 30.
    opacity_->setValue(UiContext::Settings().GetString("Transparent", "100") == "" ? 100
                       : std::clamp(std::atoi(UiContext::Settings().GetString("Transparent", "100").c_str()), 30, 100));
    FillNatalList();
    const Clovek& natal = link_.Input(slot::Nat);
    birthLocal_ = natal.DatumCas;
    // For the same person, the start, the span and the drawn graph stay as they were.
    if (natal.ID != personId_) {
        // Another person: the graph starts at the birth date with a span of 12 years.
        personId_ = natal.ID;
        start_->setDate(CivilTime::ToDateTime(natal.DatumCas).date());
        span_->setValue(12);
        view_->SetData({});
    }
    info_->clear();
}

void TFrmGrafAspekt::hideEvent(QHideEvent* event) {
    if (auto* s = UiContext::WritableSettings()) s->SetString("Transparent", std::to_string(opacity_->value()));
    DialogBase::hideEvent(event);
}

bool TFrmGrafAspekt::Compute() {
    const int planet = planets_->currentIndex() + 1;
    const int index = natal_->currentIndex();
    if (planet < 1 || index < 0 || index >= static_cast<int>(natalObjects_.size())) return false;
    // The planet's longest span applies when the graph is made.
    if (span_->value() > AspectGraphMaxYears(planet)) span_->setValue(AspectGraphMaxYears(planet));
    const int years = span_->value();
    const double start = CivilTime::FromDateTime(QDateTime(start_->date(), QTime(0, 0), Qt::UTC));
    // Whole days are compared, so a start on the birth day itself is allowed.
    if (std::floor(start) < std::floor(birthLocal_)) {
        Tell(Phrase(1688));
        start_->setFocus();
        return false;
    }
    const int year = start_->date().year();
    // Pluto is graphed only when both the start year and the end year lie within its own year
    // range.
    if (planet == obj::Pluto && (year < kPlutoAspectFirstYear || year + years > kPlutoAspectLastYear)) {
        Tell(Phrase(1224));
        start_->setFocus();
        return false;
    }
    // The end year may not pass 3000: a start in 2990 with a span of 12 reaches 3002 and is
    // refused.
    if (year + years > 3000) {
        Tell(Phrase(1690));
        span_->setFocus();
        return false;
    }
    const EngineState& e = link_.Engine();
    const int object = natalObjects_[static_cast<std::size_t>(index)];
    const double natalLongitude = e.chart[slot::Nat].pl[static_cast<std::size_t>(object)].delka;
    // The transit slot's zone turns the local start and end into Julian days.
    const double zone = link_.Input(slot::Tranz).Zona;
    const double end = AddCalendarYears(start, years);
    // One sample per pixel of plot width, kept within 2..kMaxSamples. A view 1000 px wide with a
    // margin of 30 gives 940 samples.
    const int samples = std::clamp(view_->width() - 2 * AspectGraphView::kMargin, 2, kMaxSamples);
    AspectGraphData data;
    data.distances = AspectDistanceSeries(e, planet, natalLongitude, JulianDayFromCivil(start, zone),
                                          JulianDayFromCivil(end, zone), samples);
    data.valid = true;
    data.startLocal = start;
    data.endLocal = end;
    data.title = QString::fromStdString(link_.Input(slot::Nat).Jmeno) + QStringLiteral(": ") + Phrase(318) +
                 QStringLiteral(" ") + planets_->currentText() + QStringLiteral(" - ") + natal_->currentText();
    view_->SetData(std::move(data));
    // Records whose graph is shown; MoveTransit checks it before moving the workspace.
    graphPerson_ = link_.Input(slot::Nat).ID;
    info_->clear();
    return true;
}

QString TFrmGrafAspekt::InfoText(double f) const {
    if (f < 0.0 || !view_->Data().valid) return QString();
    const double day = std::floor(view_->LocalAt(f));
    const int sample = view_->SampleAt(f);
    // Age in years from the birth day to the hovered day; 3652.4 days gives 10.0.
    const double age = (day - std::floor(birthLocal_)) / kAgeYear;
    const QLocale locale;
    return Phrase(177) + QStringLiteral(" ") + DateText(day) + QStringLiteral(" (") + Phrase(1491) + QStringLiteral(": ") +
           QString::number(age, 'f', 1) + QStringLiteral(" ") + Phrase(1689) + QStringLiteral(") / ") + Phrase(312) +
           QStringLiteral(": ") + QString::number(view_->Data().distances[static_cast<std::size_t>(sample)], 'f', 2) +
           QStringLiteral("\u00B0");
}

void TFrmGrafAspekt::MoveTransit(double f) {
    // A click moves the workspace only while the transit slot is current and the natal person is
    // still the one the graph was made for.
    if (link_.CurrentSlot() != slot::Tranz || link_.Input(slot::Nat).ID != graphPerson_) {
        Tell(Phrase(1396));
        return;
    }
    // 0:00 Universal Time of the date shown.
    const double day = std::floor(view_->LocalAt(f));
    // The Julian day of 0:00 UT on that date. The zone comes from the natal input's stat on that
    // day, and the local moment passed along is that day plus zone/24.
    const double jd = JulianDayFromCivil(day, 0.0);
    const double zone = link_.Zones().ZoneOffset(link_.Input(slot::Nat).stat, day);
    link_.MoveWorkspace(slot::Tranz, jd, zone, day + zone / 24.0);
}

}  // namespace orvelan
