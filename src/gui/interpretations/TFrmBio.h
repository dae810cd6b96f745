// The biorhythm window: the physical, emotional and intellectual cycles of the natal
// person from a start date for a number of days, as a graph and a day table with the marks
// of each day (and for a woman the days so named).
#pragma once

#include "engine/Biorhythm.h"
#include "engine/ChartData.h"
#include "gui/common/DialogBase.h"

class QDateTimeEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace orvelan {

class BioGraph;

class TFrmBio : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmBio(QWidget* parent = nullptr);

    // Opens on the natal person's cycles. From the natal workspace the start is today, from
    // the transit workspace the transit chart's date (`current` is that workspace's chart).
    void ShowFor(const Clovek& natal, const Clovek& current, bool fromTransit);

    QListWidget* ListCykly() const { return listCykly_; }
    QDateTimeEdit* DateStart() const { return dateStart_; }
    QSpinBox* SpinDny() const { return spinDny_; }
    QTableWidget* TabBio() const { return tabBio_; }
    BioGraph* ImgBio() const { return imgBio_; }
    QPushButton* ButtonJpg() const { return buttonJpg_; }
    QPushButton* ButtonPdf() const { return buttonPdf_; }
    QPushButton* ButtonXls() const { return buttonXls_; }
    QLabel* LabelHeading() const { return labelHeading_; }
    double StartDate() const { return start_; }
    const std::vector<BioDay>& Days() const { return days_; }
    // Moves the start by whole days, held to the dates the picker allows.
    void MoveStart(int days);
    // Saves the graph as a JPEG picture; false when it could not be written.
    bool SaveJpg(const QString& path) const;

protected:
    void SetCaptions() override;

private:
    void Compute();
    void FillTable();
    void UpdateGraph();
    void OnStartChanged();
    void OnDaysChanged(int days);

    Clovek natal_;
    double start_ = 0.0;
    double earliest_ = 0.0;
    bool female_ = false;
    bool filling_ = false;
    std::vector<BioDay> days_;
    QString heading_;

    QLabel* labelHeading_ = nullptr;
    QLabel* labelCykly_ = nullptr;
    QLabel* labelStart_ = nullptr;
    QLabel* labelDny_ = nullptr;
    QListWidget* listCykly_ = nullptr;
    QDateTimeEdit* dateStart_ = nullptr;
    QSpinBox* spinDny_ = nullptr;
    QTableWidget* tabBio_ = nullptr;
    BioGraph* imgBio_ = nullptr;
    QPushButton* buttonJpg_ = nullptr;
    QPushButton* buttonPdf_ = nullptr;
    QPushButton* buttonXls_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
    QPushButton* buttonHelp_ = nullptr;
};

}  // namespace orvelan
