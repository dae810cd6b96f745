// The Tibetan astrology window: the four pillars of the chart's moment (animal and element
// of year, month, day and hour) with their yin/yang balance and the relations between the
// animals, and on a second tab the hidden elements with their relation to the day element.
#pragma once

#include "engine/ChartData.h"
#include "engine/ChineseCalendar.h"
#include "gui/common/DialogBase.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace orvelan {

class TFrmTibet : public DialogBase {
    Q_OBJECT
public:
    static const QColor kYang;
    static const QColor kYin;

    explicit TFrmTibet(QWidget* parent = nullptr);

    // Computes the pillars of the chart and shows the window.
    void ShowFor(const Clovek& chart);

    QTabWidget* PageControl() const { return pages_; }
    QTableWidget* Adv1() const { return adv1_; }
    QTableWidget* Adv2() const { return adv2_; }
    QLabel* Label1() const { return label1_; }
    QPushButton* ButtonPdf() const { return buttonPdf_; }
    QPushButton* ButtonXls() const { return buttonXls_; }
    const FourPillars& Pillars() const { return pillars_; }
    // The grid of the tab shown.
    QTableWidget* ActiveGrid() const;

protected:
    void SetCaptions() override;

private:
    void Fill();
    void FillPillars();
    void FillHiddenStems();

    Clovek chart_;
    FourPillars pillars_;
    bool computed_ = false;
    QLabel* label1_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTableWidget* adv1_ = nullptr;
    QTableWidget* adv2_ = nullptr;
    QPushButton* buttonPdf_ = nullptr;
    QPushButton* buttonXls_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
    QPushButton* buttonHelp_ = nullptr;
};

}  // namespace orvelan
