/*
 * Moves the current chart's moment forward or back by a count of minutes, hours or days. It steps
 * either repeatedly on a timer or once per click in step mode. Each step goes through host_.step,
 * which returns 0 while within range and a signed value when a year limit is reached; the timer
 * then stops and a notice names the limit. Only three slots animate, and the here-and-now chart's
 * clock is stopped before its moment moves.
 */
#include "gui/graphics/TFrmAnimace.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/ChartData.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {
constexpr int kMaximum[3] = {60, 24, 365};  // minutes, hours, days
// The count is divided by these values to give days. Example: 30 in the hours unit gives 30 / 24 =
// 1.25 days.
constexpr double kPerDay[3] = {1440.0, 24.0, 1.0};
constexpr int kFirstYear = 1601, kLastYear = 3000;

bool Animated(int slot) { return slot == slot::Ted || slot == slot::Nat || slot == slot::Tranz; }
}  // namespace

TFrmAnimace::TFrmAnimace(Host host, QWidget* parent) : DialogBase("FrmAnimace", parent), host_(std::move(host)) {
    SetHelpPage(5);
    unitLabel_ = new QLabel(this);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(unitLabel_);
    for (int u = 0; u < 3; ++u) {
        units_[u] = new QRadioButton(this);
        units_[u]->setObjectName(QStringLiteral("RadioUnit%1").arg(u));
        unitRow->addWidget(units_[u]);
        // Each button's lambda captures its own index, so one handler serves all three units.
        connect(units_[u], &QRadioButton::clicked, this, [this, u] { OnUnit(u); });
    }
    count_ = new QSlider(Qt::Horizontal, this);
    count_->setObjectName(QStringLiteral("TrackBar1"));
    // At least one step: a count of 0 would never move.
    count_->setRange(1, kMaximum[0]);
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("Label1"));
    connect(count_, &QSlider::valueChanged, this, [this](int v) { countLabel_->setNum(v); });
    krokovat_ = new QCheckBox(this);
    krokovat_->setObjectName(QStringLiteral("CheckKrokovat"));
    connect(krokovat_, &QCheckBox::clicked, this, &TFrmAnimace::OnStepMode);
    back_ = MakeButton("ButtonZpet", this);
    stop_ = MakeButton("ButtonStop", this);
    forward_ = MakeButton("ButtonVpred", this);
    close_ = MakeButton("Button1", this);
    connect(back_, &QPushButton::clicked, this, [this] { OnDirection(false); });
    connect(forward_, &QPushButton::clicked, this, [this] { OnDirection(true); });
    connect(stop_, &QPushButton::clicked, this, &TFrmAnimace::Stop);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kInterval);
    connect(timer_, &QTimer::timeout, this, [this] { StepOnce(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {back_, stop_, forward_}) buttons->addWidget(b);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(krokovat_);
    bottom->addStretch(1);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(unitRow);
    layout->addWidget(count_);
    layout->addWidget(countLabel_);
    layout->addLayout(buttons);
    layout->addLayout(bottom);
}

void TFrmAnimace::SetCaptions() {
    setWindowTitle(Phrase(219));
    unitLabel_->setText(Phrase(213) + QStringLiteral(":"));
    for (int u = 0; u < 3; ++u) units_[u]->setText(Phrase(214 + u));
    krokovat_->setText(Phrase(1210));
    back_->setText(Phrase(1047));
    stop_->setText(Phrase(342));
    forward_->setText(Phrase(1211));
    close_->setText(Phrase(1029));
    // The help button is found by object name, and its caption is left alone if no such child
    // exists.
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
}

void TFrmAnimace::Initialize() {
    // Each Initialize resets to minutes. The slider keeps its value, limited to the 60-minute
    // maximum.
    unit_ = 0;
    units_[0]->setChecked(true);
    count_->setMaximum(kMaximum[0]);
    countLabel_->setNum(count_->value());
    krokovat_->setChecked(UiContext::Settings().GetBool("Krokovat", false));
    // In step mode nothing runs on the timer, so Stop has nothing to do and is disabled.
    stop_->setEnabled(!krokovat_->isChecked());
    if (QWidget* main = UiContext::MainWindow()) move(main->geometry().topLeft() + QPoint(100, 100));
}

double TFrmAnimace::StepDays(bool forwards) const {
    const double days = count_->value() / kPerDay[unit_];
    // Backwards steps are the same size with a negative sign.
    return forwards ? days : -days;
}

bool TFrmAnimace::Running() const { return timer_->isActive(); }

void TFrmAnimace::OnUnit(int unit) {
    unit_ = unit;
    // A larger value is cut to the new maximum by the slider itself.
    count_->setMaximum(kMaximum[unit]);
    countLabel_->setNum(count_->value());
}

void TFrmAnimace::OnStepMode(bool on) {
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetBool("Krokovat", on);
    // Turning step mode on halts any running animation first.
    if (on) Stop();
    stop_->setEnabled(!on);
}

void TFrmAnimace::OnDirection(bool forwards) {
    if (krokovat_->isChecked()) {
        forwards_ = forwards;
        // A manual step stops the here-and-now clock just as Start does before running the timer.
        if (Animated(host_.currentSlot()) && host_.currentSlot() == slot::Ted) host_.stopClock();
        StepOnce();
        // Details refresh after every manual step. Timer steps refresh them only when the
        // animation stops.
        host_.refreshDetails();
        return;
    }
    Start(forwards);
}

void TFrmAnimace::Start(bool forwards) {
    forwards_ = forwards;
    // For a slot that does not animate, the direction is still recorded but no timer starts.
    if (!Animated(host_.currentSlot())) return;
    if (host_.currentSlot() == slot::Ted) host_.stopClock();
    timer_->start();
}

void TFrmAnimace::Stop() {
    // Details are refreshed only if an animation was actually running.
    const bool was = timer_->isActive();
    timer_->stop();
    // The here-and-now chart stays where the animation left it (its clock is not restarted).
    if (was) host_.refreshDetails();
}

bool TFrmAnimace::StepOnce() {
    const int slot = host_.currentSlot();
    // The slot can change while the timer runs, and a slot that does not animate stops it.
    if (!Animated(slot)) {
        timer_->stop();
        return false;
    }
    const int reached = host_.step(slot, StepDays(forwards_));
    // Zero means the step stayed within range, so the timer keeps going.
    if (reached == 0) return true;
    timer_->stop();
    // A positive result means the upper year limit was reached, and a negative one means the lower
    // limit.
    if (reached > 0)
        Tell(Phrase(1212) + QLatin1Char(' ') + QString::number(kLastYear) + QStringLiteral(". ") + Phrase(1213));
    else
        Tell(Phrase(1214) + QLatin1Char(' ') + QString::number(kFirstYear) + QStringLiteral(". ") + Phrase(1213));
    host_.refreshDetails();
    return false;
}

void TFrmAnimace::hideEvent(QHideEvent* event) {
    // Closing the window stops any animation, and details are refreshed whether or not one was
    // running.
    Stop();
    host_.refreshDetails();
    DialogBase::hideEvent(event);
}

}  // namespace orvelan
