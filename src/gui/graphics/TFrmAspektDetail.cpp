/*
 * Shows how the aspect of one pair of objects in the current chart runs over time. ShowPair asks
 * ComputeAspectCourse for the course of the pair's aspect, then keeps the slot, the pair, the
 * course and the chart's moment. The AspectPlot widget holds no state and paints by calling back
 * into PaintPlot, which draws the deviation axis, the curve of the samples, the start and end
 * texts and the marker. Until the user moves the slider, the marker sits at the chart's own
 * moment, placed between samples; after the first move it sits on the chosen sample.
 */
#include "gui/graphics/TFrmAspektDetail.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

#include "engine/AspectKinds.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/TimeBase.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ObjectNames.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 43;
const QColor kBackground(224, 255, 255);
const QColor kMarker(255, 255, 0);
// Slot indices: the current slot is a transit only when it equals kSlotTranz, and a transit's
// second object takes its longitude from kSlotNat.
constexpr int kSlotNat = 2, kSlotTranz = 4;
}  // namespace

// Owned by the window as a child widget; every paint goes to the window's PaintPlot, which it can
// reach as a friend.
class AspectPlot : public QWidget {
public:
    AspectPlot(TFrmAspektDetail* window) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("PaintBox1"));
        setMinimumSize(320, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override { window_->PaintPlot(this); }

private:
    TFrmAspektDetail* window_;
};

TFrmAspektDetail::TFrmAspektDetail(EngineState& engine, Host host, QWidget* parent)
    : DialogBase("FrmAspektDetail", parent), engine_(engine), host_(std::move(host)) {
    SetHelpPage(kHelpPage);
    plot_ = new AspectPlot(this);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("TrackBar1"));
    // Slider value v stands for samples[v - 1], so the range is 1..kSamples rather than 0-based.
    slider_->setRange(1, AspectCourse::kSamples);
    connect(slider_, &QSlider::valueChanged, this, [this] {
        // Any change that reaches this slot switches the marker from the chart's moment to the
        // chosen sample; ShowPair blocks the signal while it positions the slider, so its own move
        // does not count.
        sliderMoved_ = true;
        plot_->update();
    });
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // The slider's ends line up with the plot's axis.
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(22, 0, kMargin - 11, 0);
    sliderRow->addWidget(slider_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    help_ = MakeHelpButton();
    bottom->addWidget(help_);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(plot_, 1);
    layout->addLayout(sliderRow);
    layout->addLayout(bottom);
    resize(560, 380);
}

void TFrmAspektDetail::SetCaptions() {
    close_->setText(Phrase(1029));
    help_->setText(Phrase(1661));
    // Before any pair is shown a_ is 0, so the window gets only the generic title.
    if (a_ == 0) {
        setWindowTitle(Phrase(1691));
        return;
    }
    // The kind is read from cell (b_, a_) of the slot's grid, the same cell ShowPair used; a kind
    // of 0 leaves the aspect's name out of the title.
    const int kind = course_.valid ? engine_.chart[static_cast<std::size_t>(slot_)].aspects.at(b_, a_).kind : 0;
    QString title = host_.slotName ? host_.slotName(slot_) : QString();
    title += QStringLiteral(": ") + ObjectNames::Name(engine_, *engine_.phrases, a_) + QLatin1Char(' ');
    if (kind > 0) title += Phrase(kAspectKinds[static_cast<std::size_t>(kind)].phrase) + QLatin1Char(' ');
    title += ObjectNames::Name(engine_, *engine_.phrases, b_);
    setWindowTitle(title);
}

bool TFrmAspektDetail::ShowPair(int a, int b) {
    const int slot = host_.currentSlot();
    const bool transit = slot == kSlotTranz;
    const AspectCell& cell = engine_.chart[static_cast<std::size_t>(slot)].aspects.at(b, a);
    const Clovek& input = engine_.input[static_cast<std::size_t>(slot)];
    AspectCourseRequest request;
    request.first = a;
    request.second = b;
    request.transit = transit;
    // In a transit the second object is a natal position, so its longitude is passed fixed rather
    // than moving with time.
    if (transit) request.secondLongitude = engine_.chart[kSlotNat].pl[static_cast<std::size_t>(b)].delka;
    request.kind = cell.kind;
    request.chartKind = transit ? ChartKind::Transit : ChartKind::Natal;
    request.jd = input.JD;
    request.zone = input.Zona;
    AspectCourse course;
    // Only a cell that holds an aspect is followed; otherwise the course stays default-constructed
    // and the next check decides on its valid flag.
    if (cell.kind != 0) {
        auto ctx = std::make_unique<ComputeContext>(engine_);
        course = ComputeAspectCourse(*ctx, request);
    }
    // State is assigned only after this check, so a failed request leaves the previously shown
    // pair, course and slider as they were.
    if (!course.valid) {
        Tell(Phrase(1692));
        return false;
    }
    slot_ = slot;
    a_ = a;
    b_ = b;
    course_ = course;
    chartJd_ = input.JD;
    // The slider at the sample nearest the chart's moment, the marker still at the moment.
    int nearest = 0;
    // A linear search for the sample nearest the chart's moment; the strict < keeps the earlier
    // sample on a tie. Samples at jd 100, 101 and 102 with the chart at 101.4 give nearest 1 and
    // slider value 2.
    for (int h = 1; h < AspectCourse::kSamples; ++h)
        if (std::fabs(course_.samples[static_cast<std::size_t>(h)].jd - chartJd_) <
            std::fabs(course_.samples[static_cast<std::size_t>(nearest)].jd - chartJd_))
            nearest = h;
    {
        // Without the blocker this setValue would run the valueChanged lambda and mark the slider
        // as moved.
        const QSignalBlocker block(slider_);
        slider_->setValue(nearest + 1);
    }
    // Cleared even if the slider was moved for an earlier pair, so every new pair starts with the
    // marker at the chart's moment.
    sliderMoved_ = false;
    SetCaptions();
    show();
    raise();
    plot_->update();
    return true;
}

double TFrmAspektDetail::MarkerJd() const {
    return sliderMoved_ ? course_.samples[static_cast<std::size_t>(slider_->value() - 1)].jd : chartJd_;
}

double TFrmAspektDetail::MarkerDeviation() const {
    return sliderMoved_ ? course_.samples[static_cast<std::size_t>(slider_->value() - 1)].deviation
                        : course_.deviation;
}

int TFrmAspektDetail::PlotY(double deviation) const {
    const int h = plot_->height() - 2 * kMargin;
    // An orb of 0 admits only exactness: everything lies on the axis.
    const double share = course_.orb > 0.0 ? deviation / course_.orb : 0.0;
    return kMargin + static_cast<int>(std::lround(h - h * share));
}

QPoint TFrmAspektDetail::MarkerPoint() const {
    const int w = plot_->width() - 2 * kMargin;
    double n = slider_->value();
    if (!sliderMoved_) {
        // Sample n lies at start + (n - 1) steps; the chart's moment between them.
        const double step = course_.samples[1].jd - course_.samples[0].jd;
        // With samples 0.5 days apart, a start of 1000 and the chart at 1001.25, n = 1 + 2.5 =
        // 3.5, halfway between samples 3 and 4. A zero or negative step falls back to the first
        // sample.
        n = step > 0.0 ? 1.0 + (chartJd_ - course_.start) / step : 1.0;
    }
    // The x formula is the same one PaintPlot uses for the curve, so a slider-chosen marker lands
    // exactly on a curve point.
    return QPoint(kMargin + static_cast<int>(std::lround(n * w / AspectCourse::kSamples)), PlotY(MarkerDeviation()));
}

QString TFrmAspektDetail::MomentText(double jd) const {
    // Without a localCivil callback, the UT Julian day is converted to civil time with no zone.
    const double civil = host_.localCivil ? host_.localCivil(slot_, jd) : CivilFromJulianDay(jd);
    // Rounded to the minute shown.
    const CivilDateTime t = DecodeCivil(std::round(civil * 1440.0) / 1440.0);
    return QStringLiteral("%1.%2.%3 %4:%5")
        .arg(t.day)
        .arg(t.month)
        .arg(t.year)
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'));
}

QString TFrmAspektDetail::StartText() const {
    QString text = MomentText(course_.start);
    // An open start or end gets an extra phrase after the date; the moment itself is still the
    // course's start or end.
    if (course_.openStart) text += QLatin1Char(' ') + Phrase(3250);
    return text;
}

QString TFrmAspektDetail::EndText() const {
    QString text = MomentText(course_.end);
    if (course_.openEnd) text += QLatin1Char(' ') + Phrase(3251);
    return text;
}

QString TFrmAspektDetail::HeadingText() const {
    return MomentText(MarkerJd()) + QStringLiteral(", ") + Phrase(127) + QStringLiteral(": ") +
           QString::fromStdString(FormatValue(MarkerDeviation(), *engine_.settings));
}

// The background is always painted; the rest appears only once a valid course is set.
void TFrmAspektDetail::PaintPlot(QWidget* on) {
    QPainter p(on);
    const int W = on->width(), H = on->height(), M = kMargin;
    p.fillRect(on->rect(), kBackground);
    if (!course_.valid) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    QFont small(QStringLiteral("Arial"), 8);
    p.setFont(small);
    const QFontMetrics fm(small);
    // The deviation axis with its ticks, the orb at the top and 0 at the bottom.
    p.drawLine(M, M, M, H - M);
    p.drawLine(M - 10, M, M, M);
    p.drawLine(M - 10, H - M, M, H - M);
    p.drawText(5, 5 + fm.ascent(), Phrase(311));
    // The orb's value labels the top tick and 0° the bottom, matching PlotY's mapping.
    p.drawText(3, M + fm.ascent() / 2, QString::fromStdString(FormatValue(course_.orb, *engine_.settings)));
    p.drawText(10, H - M - fm.descent(), QStringLiteral("0°"));
    // The time axis.
    p.drawLine(M, H - M, W - M, H - M);
    p.drawLine(W - M, H - M, W - M, H - M - 7);
    // The curve through the samples 1..200.
    p.setPen(QPen(Qt::blue, 2));
    QPolygon curve;
    // n starts at 1, so the first sample sits one step right of the axis and the last at W − M.
    for (int n = 1; n <= AspectCourse::kSamples; ++n)
        curve << QPoint(M + static_cast<int>(std::lround(static_cast<double>(n) * (W - 2 * M) / AspectCourse::kSamples)),
                        PlotY(course_.samples[static_cast<std::size_t>(n - 1)].deviation));
    p.drawPolyline(curve);
    // Start and end under the axis.
    QFont big(QStringLiteral("Arial"), 12);
    p.setFont(big);
    p.setPen(Qt::black);
    const QFontMetrics fb(big);
    p.drawText(5, H - M + 4 + fb.ascent(), StartText());
    const QString end = EndText();
    p.drawText(W - 5 - fb.horizontalAdvance(end), H - M + 4 + fb.ascent(), end);
    // The marker and its heading.
    p.setPen(Qt::NoPen);
    p.setBrush(kMarker);
    p.drawEllipse(MarkerPoint(), 7, 7);
    QFont heading(QStringLiteral("Arial"), 14);
    p.setFont(heading);
    const QFontMetrics fh(heading);
    const QString text = HeadingText();
    // The heading is centred at the top, and its box is filled with the background so that curve
    // lines under it do not show through the text.
    const QRect box((W - fh.horizontalAdvance(text)) / 2, 5, fh.horizontalAdvance(text), fh.height());
    p.fillRect(box, kBackground);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace orvelan
