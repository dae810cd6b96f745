/*
 * Shows a numerology square and weekday and planetary-hour details for a chart's birth date.
 * SetChart computes a Numerology value from the chart's whole date and a planetary hour from its
 * full time and place, then ShowValues writes them into frames. `kFrames` drives the grid layout,
 * the captions and the value lookup. Every frame is kept in `frames_` under its object name.
 * OpenReport hands the same values to a TFrmTexty text window.
 */
#include "gui/interpretations/TFrmNumera.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "engine/TimeBase.h"
#include "gui/common/UiContext.h"
#include "gui/interpretations/ChartHeading.h"
#include "gui/interpretations/FrameNumera.h"
#include "gui/interpretations/TFrmTexty.h"
#include "store/DataStore.h"

namespace orvelan {

namespace {

// The square: digit frames in rows 2..4 and columns 1..3, the sums around them.
struct FrameSpec {
    // The name is both the frame's object name and its key in `frames_`. A nonzero `digit` marks a
    // digit frame, which shows the count for that digit.
    const char* name;
    int row, column;
    int phrase;  // caption phrase; 0 for a digit frame
    int digit;
};
// In the table, digits 1–3 fill column 0 from row 3 up to row 1, 4–6 fill column 1 and 7–9 fill
// column 2. Column 3 of rows 0–4 and row 4 of columns 0–2 hold the eight named sums, 17 frames in
// all.
const FrameSpec kFrames[] = {
    {"FrameNumeraNebe", 0, 3, 1355, 0},       {"FrameNumera3", 1, 0, 0, 3},
    {"FrameNumera6", 1, 1, 0, 6},             {"FrameNumera9", 1, 2, 0, 9},
    {"FrameNumeraDuchovno", 1, 3, 1356, 0},   {"FrameNumera2", 2, 0, 0, 2},
    {"FrameNumera5", 2, 1, 0, 5},             {"FrameNumera8", 2, 2, 0, 8},
    {"FrameNumeraPsyche", 2, 3, 1357, 0},     {"FrameNumera1", 3, 0, 0, 1},
    {"FrameNumera4", 3, 1, 0, 4},             {"FrameNumera7", 3, 2, 0, 7},
    {"FrameNumeraTelo", 3, 3, 1358, 0},       {"FrameNumeraDite", 4, 0, 1360, 0},
    {"FrameNumeraDospelost", 4, 1, 1361, 0},  {"FrameNumeraStari", 4, 2, 1362, 0},
    {"FrameNumeraPeklo", 4, 3, 1359, 0},
};

// Objects 1..10 map to consecutive phrases, so object 3 gives phrase 835. Any other object gives
// an empty name.
QString PlanetName(int object) { return object >= 1 && object <= 10 ? Phrase(833 + object - 1) : QString(); }

}  // namespace

TFrmNumera::TFrmNumera(DataStore& store, QWidget* parent) : DialogBase("FrmNumera", parent), store_(store) {
    SetHelpPage(50);
    SetGeometryKey(QStringLiteral("Numera"), QRect(0, 0, 760, 520));
    labelHeading_ = new QLabel(this);
    labelHeading_->setObjectName(QStringLiteral("LabelNadpis"));
    auto* square = new QGridLayout;
    // Lookups by the table's name depend on `objectName()` being exactly that string.
    for (const FrameSpec& f : kFrames) {
        auto* frame = new TFrame1(QString::fromLatin1(f.name), this);
        frames_[frame->objectName()] = frame;
        square->addWidget(frame, f.row, f.column);
    }
    auto* side = new QVBoxLayout;
    labelLife_ = new QLabel(this);
    auto* life = new TFrame1(QStringLiteral("FrameNumeraVibrace"), this);
    frames_[life->objectName()] = life;
    side->addWidget(labelLife_);
    side->addWidget(life);
    labelWeekdayCaption_ = new QLabel(this);
    auto* week = new TFrame1(QStringLiteral("FrameNumeraTyden"), this);
    frames_[week->objectName()] = week;
    labelWeekday_ = new QLabel(this);
    labelWeekday_->setObjectName(QStringLiteral("LabelTyden"));
    labelDayRuler_ = new QLabel(this);
    labelDayRuler_->setObjectName(QStringLiteral("LabelVladceDne"));
    side->addWidget(labelWeekdayCaption_);
    side->addWidget(week);
    side->addWidget(labelWeekday_);
    side->addWidget(labelDayRuler_);
    labelHourCaption_ = new QLabel(this);
    labelHour_ = new QLabel(this);
    labelHour_->setObjectName(QStringLiteral("LabelHodina"));
    labelHourRuler_ = new QLabel(this);
    labelHourRuler_->setObjectName(QStringLiteral("LabelVladceHodiny"));
    side->addSpacing(8);
    side->addWidget(labelHourCaption_);
    side->addWidget(labelHour_);
    side->addWidget(labelHourRuler_);
    side->addStretch(1);

    buttonVyklady_ = MakeButton("ButtonVyklady", this);
    connect(buttonVyklady_, &QPushButton::clicked, this, &TFrmNumera::OpenReport);
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtonZavrit", this);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::close);
    auto* middle = new QHBoxLayout;
    middle->addLayout(square, 3);
    middle->addSpacing(12);
    middle->addLayout(side, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonVyklady_);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelHeading_);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
}

TFrmNumera::~TFrmNumera() = default;

TFrmTexty* TFrmNumera::Report() const { return report_.data(); }

TFrame1* TFrmNumera::Frame(const QString& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

// The time is dropped for the numerology, so only the calendar day counts. The planetary hour uses
// the full time, the zone, the place and the unknown-time flag.
void TFrmNumera::SetChart(const Clovek& chart) {
    chart_ = chart;
    const CivilDateTime d = DecodeCivil(std::floor(chart.DatumCas));
    values_ = ComputeNumerology(d.year, d.month, d.day);
    hour_ = PlanetaryHourAt(chart.DatumCas, chart.Zona, chart.MistoSirka, chart.MistoDelka, chart.CasNeznamy);
    ShowValues();
}

// Digit frames share one phrase followed by the digit, so digit 7 gets "<phrase> 7". Values are
// redrawn only once a chart has set a nonzero `life`, because the weekday and ruler texts are
// phrases too.
void TFrmNumera::SetCaptions() {
    setWindowTitle(Phrase(444));
    for (const FrameSpec& f : kFrames)
        frames_[QString::fromLatin1(f.name)]->SetCaption(f.phrase ? Phrase(f.phrase)
                                                                  : Phrase(434) + QStringLiteral(" ") + QString::number(f.digit));
    frames_[QStringLiteral("FrameNumeraVibrace")]->SetCaption(Phrase(1363));
    frames_[QStringLiteral("FrameNumeraTyden")]->SetCaption(Phrase(216));
    labelLife_->setText(Phrase(166) + QStringLiteral(":"));
    labelWeekdayCaption_->setText(Phrase(153) + QStringLiteral(":"));
    labelHourCaption_->setText(Phrase(447) + QStringLiteral(":"));
    buttonVyklady_->setText(Phrase(326));
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
    if (values_.life) ShowValues();
}

// Digit frames read `count` at index 1..9. The other frames are matched by name to their sum
// field, and a name matching none would show 0.
void TFrmNumera::ShowValues() {
    labelHeading_->setText(ChartHeading(chart_, false));
    const Numerology& n = values_;
    for (const FrameSpec& f : kFrames) {
        int v = 0;
        const QString name = QString::fromLatin1(f.name);
        if (f.digit)
            v = n.count[static_cast<std::size_t>(f.digit)];
        else if (name == QLatin1String("FrameNumeraNebe"))
            v = n.heaven;
        else if (name == QLatin1String("FrameNumeraDuchovno"))
            v = n.spirit;
        else if (name == QLatin1String("FrameNumeraPsyche"))
            v = n.psyche;
        else if (name == QLatin1String("FrameNumeraTelo"))
            v = n.body;
        else if (name == QLatin1String("FrameNumeraDite"))
            v = n.childhood;
        else if (name == QLatin1String("FrameNumeraDospelost"))
            v = n.adulthood;
        else if (name == QLatin1String("FrameNumeraStari"))
            v = n.oldAge;
        else if (name == QLatin1String("FrameNumeraPeklo"))
            v = n.hell;
        frames_[name]->SetValue(QString::number(v));
    }
    frames_[QStringLiteral("FrameNumeraVibrace")]->SetValue(QString::number(n.life));
    frames_[QStringLiteral("FrameNumeraTyden")]->SetValue(QString::number(n.weekday));
    // The weekday number offsets the phrase index directly.
    labelWeekday_->setText(Phrase(1106 + n.weekday));
    // The planetary day runs from sunrise: before sunrise its planet is the previous day's.
    const int dayRuler = hour_.state == PlanetaryHour::State::Known ? hour_.dayRuler : WeekdayRuler(n.weekday);
    // With the hour known, the day's ruler comes from the computation. Otherwise it is derived
    // from the weekday alone.
    labelDayRuler_->setText(Phrase(357) + QStringLiteral(": ") + PlanetName(dayRuler));
    // Without a known time the ruler line is cleared. When the sun stays up or stays down all day,
    // that state is shown in parentheses instead of a ruler.
    switch (hour_.state) {
    case PlanetaryHour::State::Known:
        labelHour_->setText(QString::number(hour_.hour) + QStringLiteral(" (") + Phrase(hour_.night ? 143 : 142) +
                            QStringLiteral(")"));
        labelHourRuler_->setText(Phrase(357) + QStringLiteral(": ") + PlanetName(hour_.ruler));
        break;
    case PlanetaryHour::State::TimeUnknown:
        labelHour_->setText(Phrase(1364));
        labelHourRuler_->clear();
        break;
    case PlanetaryHour::State::SunAlwaysUp:
    case PlanetaryHour::State::SunNeverUp:
        labelHour_->setText(Phrase(1364));
        labelHourRuler_->setText(QStringLiteral("(") +
                                 Phrase(hour_.state == PlanetaryHour::State::SunAlwaysUp ? 85 : 86) + QStringLiteral(")"));
        break;
    }
}

// Each click creates a new text window parented to this dialog. `report_` keeps the latest, which
// is what Report() returns.
void TFrmNumera::OpenReport() {
    NumerologyReportInput input;
    input.name = QString::fromStdString(chart_.Jmeno);
    input.birthDate = ChartDate(chart_.DatumCas);
    input.values = values_;
    report_ = new TFrmTexty(store_, this);
    report_->SetNumerologyReport(input);
    report_->show();
}

}  // namespace orvelan
