// The tattva window: the sixty periods of the chart's day from its sunrise, in a grid of
// twelve columns (one per sign) and five rows (one per tattva), the period of the chart's
// moment highlighted.
#pragma once

#include "engine/ChartData.h"
#include "engine/Tattvas.h"
#include "gui/common/DialogBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace orvelan {

class TFrmTattvy : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmTattvy(QWidget* parent = nullptr);

    // Computes the periods of the chart's day and shows the window; when the Sun does not
    // rise or set that day, tells so and leaves the window closed (false).
    bool ShowFor(const Clovek& chart);

    QTableWidget* Grid1() const { return grid1_; }
    QComboBox* ComboTattva() const { return comboTattva_; }
    QRadioButton* SystemButton(int index) const { return system_[index]; }
    QCheckBox* CheckOpen() const { return checkOpen_; }
    QLabel* Label1() const { return label1_; }
    QPushButton* ButtonPdf() const { return buttonPdf_; }
    QPushButton* ButtonXls() const { return buttonXls_; }
    int CurrentPeriod() const { return current_; }
    const TattvaDay& Day() const { return day_; }

protected:
    void SetCaptions() override;

private:
    bool Compute();
    void Fill(bool scroll);
    void OnSystem(int index);
    void OnFirstTattva(int index);

    Clovek chart_;
    TattvaDay day_;
    int current_ = 0;
    bool filling_ = false;
    QLabel* label1_ = nullptr;
    QLabel* labelTattva_ = nullptr;
    QTableWidget* grid1_ = nullptr;
    QComboBox* comboTattva_ = nullptr;
    QGroupBox* radioSystem_ = nullptr;
    QRadioButton* system_[2] = {nullptr, nullptr};
    QCheckBox* checkOpen_ = nullptr;
    QPushButton* buttonPdf_ = nullptr;
    QPushButton* buttonXls_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
    QPushButton* buttonHelp_ = nullptr;
};

}  // namespace orvelan
