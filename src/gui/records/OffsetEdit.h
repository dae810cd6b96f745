// An offset from Universal Time edited as whole hours (-12..14, carrying the sign) and
// minutes. An offset between -1 and 0 hours (some zones of the early twentieth century) is
// entered as 0 hours and negative minutes; every other offset takes minutes 0..59.
#pragma once

#include <QWidget>

class QSpinBox;

namespace orvelan {

class OffsetEdit : public QWidget {
    Q_OBJECT
public:
    explicit OffsetEdit(const QString& name, QWidget* parent = nullptr);

    double Value() const;
    void SetValue(double hours);
    // Hours and minutes as the two fields show them.
    static double FromFields(int hours, int minutes);
    static void ToFields(double offset, int& hours, int& minutes);

    void SetLocked(bool locked);
    QSpinBox* Hours() const { return hours_; }
    QSpinBox* Minutes() const { return minutes_; }

signals:
    // The user changed a field.
    void Edited();

private:
    QSpinBox* hours_;
    QSpinBox* minutes_;
    bool setting_ = false;
};

}  // namespace orvelan
