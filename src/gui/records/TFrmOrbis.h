// The orb settings window: the orb table block by block (the five major aspects and one block
// for all others) as a grid of the 18 orb groups, the partner and transit percentages and the
// orb of parallels. Edits change the engine's table in place; Save writes it, Discard and
// closing without saving read the stored table back.
#pragma once

#include "gui/common/DialogBase.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace orvelan {

class DataStore;
struct EngineState;

class TFrmOrbis : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kGroups = 18;

    TFrmOrbis(DataStore& store, EngineState& engine, QWidget* parent = nullptr);

    QComboBox* ComboOrbis() const { return comboOrbis_; }
    QTableWidget* GridOrbis() const { return gridOrbis_; }
    QSlider* TrackPartner() const { return trackPartner_; }
    QSlider* TrackTranzit() const { return trackTranzit_; }
    QLabel* LabelPartner() const { return labelPartner_; }
    QLabel* LabelTranzit() const { return labelTranzit_; }
    QSpinBox* SpinDekl() const { return spinDekl_; }
    QPushButton* Button1() const { return button1_; }  // close
    QPushButton* Button2() const { return button2_; }  // discard
    QPushButton* Button3() const { return button3_; }  // save

    // The block shown: 0..4 aspects 1..5, 5 all others.
    int Block() const;

signals:
    // The orbs were saved: the charts' aspects are to be computed again and redrawn.
    void Saved();

protected:
    void SetCaptions() override;
    void Initialize() override;
    bool Save() override;
    void Discard() override;
    void done(int result) override;

private:
    void ShowBlock();
    void ReadSettings();
    void OnCellChanged(QTableWidgetItem* item);
    void ReloadTable();

    DataStore& store_;
    EngineState& engine_;
    bool saved_ = false;
    bool filling_ = false;

    QLabel* labelBlock_;
    QComboBox* comboOrbis_;
    QTableWidget* gridOrbis_;
    QLabel* labelTracks_;
    QLabel* labelTrackPartner_;
    QLabel* labelTrackTranzit_;
    QSlider* trackPartner_;
    QSlider* trackTranzit_;
    QLabel* labelPartner_;
    QLabel* labelTranzit_;
    QLabel* labelSpin_;
    QSpinBox* spinDekl_;
    QLabel* labelUnit_;
    QPushButton* button1_;
    QPushButton* button2_;
    QPushButton* button3_;
    QPushButton* buttonHelp_;
};

}  // namespace orvelan
