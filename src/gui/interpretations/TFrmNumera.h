// The numerology window: the square of digit counts of the person's birth date with the
// sums of its rows, columns and diagonals, the life number, the weekday with its planet and
// the planetary hour of the birth. "Vyklady" writes the report of the numerology texts.
#pragma once

#include <QPointer>

#include <map>

#include "engine/ChartData.h"
#include "engine/Numerology.h"
#include "gui/common/DialogBase.h"

class QLabel;
class QPushButton;

namespace orvelan {

class DataStore;
class TFrmTexty;
class TFrame1;

class TFrmNumera : public DialogBase {
    Q_OBJECT
public:
    TFrmNumera(DataStore& store, QWidget* parent = nullptr);
    ~TFrmNumera() override;

    // Computes the values of the chart's birth date and moment (done again at every call).
    void SetChart(const Clovek& chart);

    const Numerology& Values() const { return values_; }
    const PlanetaryHour& Hour() const { return hour_; }
    TFrame1* Frame(const QString& name) const;
    QLabel* LabelNadpis() const { return labelHeading_; }
    QLabel* LabelTyden() const { return labelWeekday_; }
    QLabel* LabelVladceDne() const { return labelDayRuler_; }
    QLabel* LabelHodina() const { return labelHour_; }
    QLabel* LabelVladceHodiny() const { return labelHourRuler_; }
    QPushButton* ButtonVyklady() const { return buttonVyklady_; }
    // The report window of the last "Vyklady" (null before).
    TFrmTexty* Report() const;
    // Opens the report of the current values in a new window.
    void OpenReport();

protected:
    void SetCaptions() override;

private:
    void ShowValues();

    DataStore& store_;
    Clovek chart_;
    Numerology values_;
    PlanetaryHour hour_;
    std::map<QString, TFrame1*> frames_;
    QLabel* labelHeading_ = nullptr;
    QLabel* labelLife_ = nullptr;
    QLabel* labelWeekdayCaption_ = nullptr;
    QLabel* labelWeekday_ = nullptr;
    QLabel* labelDayRuler_ = nullptr;
    QLabel* labelHourCaption_ = nullptr;
    QLabel* labelHour_ = nullptr;
    QLabel* labelHourRuler_ = nullptr;
    QPushButton* buttonVyklady_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
    QPushButton* buttonHelp_ = nullptr;
    QPointer<TFrmTexty> report_;
};

}  // namespace orvelan
