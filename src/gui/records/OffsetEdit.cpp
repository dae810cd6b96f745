/*
 * A widget for an offset from Universal Time that turns two spin boxes into a fractional number of
 * hours and back. FromFields and ToFields carry the sign rule: the hours field holds the sign,
 * except at zero hours, where the minutes hold it. The shared edit handler keeps minutes
 * non-negative whenever hours are non-zero, then emits Edited. The setting_ flag keeps changes
 * made by SetValue, and by the handler's own correction, from being reported.
 */
#include "gui/records/OffsetEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <cstdlib>

#include "store/ZoneChanges.h"

namespace orvelan {

namespace {
// Minutes with two digits, as zone texts write them ("+5:05").
class MinuteSpin : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Pads the magnitude to two digits and puts the sign in front, so -5 shows as "-05" and 7 as
    // "07".
    QString textFromValue(int value) const override {
        return (value < 0 ? QStringLiteral("-") : QString()) + QStringLiteral("%1").arg(std::abs(value), 2, 10, QLatin1Char('0'));
    }
};
}  // namespace

OffsetEdit::OffsetEdit(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    hours_ = new QSpinBox(this);
    hours_->setObjectName(name + QStringLiteral("Hod"));
    hours_->setRange(-12, 14);
    minutes_ = new MinuteSpin(this);
    minutes_->setObjectName(name + QStringLiteral("Min"));
    minutes_->setRange(-59, 59);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(hours_);
    layout->addWidget(new QLabel(QStringLiteral(":"), this));
    layout->addWidget(minutes_);
    layout->addStretch(1);
    // One handler serves both fields; it returns at once while setting_ marks a change made by the
    // code rather than the user.
    const auto edited = [this] {
        if (setting_) return;
        // Negative minutes are the sign of an offset under one hour only.
        if (hours_->value() != 0 && minutes_->value() < 0) {
            // Setting the flag makes the nested valueChanged from this flip return early, so
            // Edited is emitted once, by the outer call.
            setting_ = true;
            minutes_->setValue(-minutes_->value());
            setting_ = false;
        }
        emit Edited();
    };
    connect(hours_, &QSpinBox::valueChanged, this, edited);
    connect(minutes_, &QSpinBox::valueChanged, this, edited);
}

// At zero hours the minutes alone give the offset, sign included: -30 gives -0.5. Otherwise any
// sign left on the minutes is dropped, and ZoneChanges combines them with the signed hours.
double OffsetEdit::FromFields(int hours, int minutes) {
    if (hours == 0) return minutes / 60.0;
    return ZoneChanges::OffsetFromHoursMinutes(hours, std::abs(minutes));
}

void OffsetEdit::ToFields(double offset, int& hours, int& minutes) {
    ZoneChanges::HoursMinutesOfOffset(offset, hours, minutes);
    // When the split gives zero hours for a negative offset, the minutes take the sign, since a
    // zero in the hours field cannot show it.
    if (hours == 0 && offset < 0) minutes = -minutes;
}

double OffsetEdit::Value() const { return FromFields(hours_->value(), minutes_->value()); }

// Both fields are set under setting_, so neither change emits Edited or runs the sign correction.
void OffsetEdit::SetValue(double offset) {
    int h = 0, m = 0;
    ToFields(offset, h, m);
    setting_ = true;
    hours_->setValue(h);
    minutes_->setValue(m);
    setting_ = false;
}

// Read-only keeps the values visible and selectable while blocking edits.
void OffsetEdit::SetLocked(bool locked) {
    hours_->setReadOnly(locked);
    minutes_->setReadOnly(locked);
}

}  // namespace orvelan
