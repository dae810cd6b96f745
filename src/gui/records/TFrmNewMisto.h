// The "New place" dialog: the town, point and state that a click on the map found, to be
// saved as a new place, written over the current place, or dropped.
#pragma once

#include <QString>

#include "gui/common/DialogBase.h"

class QLabel;
class QPushButton;

namespace orvelan {

class TFrmNewMisto : public DialogBase {
    Q_OBJECT
public:
    // Results of exec().
    enum Choice { kClose = 0, kSaveNew = 1, kOverwrite = 2 };

    explicit TFrmNewMisto(QWidget* parent = nullptr);

    void SetPlace(const QString& nazev, double sirka, double delka, const QString& statNazev);
    // A coordinate in the shortest decimal form that reads back to the same number.
    static QString NumberText(double value);

    QLabel* LabelNazev() const { return valueNazev_; }
    QLabel* LabelSirka() const { return valueSirka_; }
    QLabel* LabelDelka() const { return valueDelka_; }
    QLabel* LabelStat() const { return valueStat_; }
    QPushButton* ButtonNove() const { return buttonNove_; }
    QPushButton* ButtonPrepsat() const { return buttonPrepsat_; }
    QPushButton* ButtonZavrit() const { return buttonZavrit_; }

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    QLabel* captions_[4];
    QLabel* valueNazev_;
    QLabel* valueSirka_;
    QLabel* valueDelka_;
    QLabel* valueStat_;
    QPushButton* buttonNove_;
    QPushButton* buttonPrepsat_;
    QPushButton* buttonZavrit_;
};

}  // namespace orvelan
