// The inputs of one chart workspace on the right of the main window: the title, the person
// list with the sex choice, the date and time, the place list with its state label, the house
// system and the drawing switches; the transit workspace adds its zone switch, residence
// button and events. The controls carry the workspace's suffix ("DateTimeNat"); the main
// window connects them.
#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvelan {

struct Clovek;

class SearchList;
class TitleEdit;

enum class Workspace { Ted = 0, Nat = 1, Par = 2, Tranz = 3 };

class WorkspacePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPlacePanelHeight = 150;
    static constexpr int kPersonPanelHeight = 110;
    static constexpr int kEventPanelHeight = 136;

    WorkspacePanel(Workspace kind, QWidget* parent = nullptr);

    Workspace kind() const { return kind_; }
    QString suffix() const { return suffix_; }
    bool HasPersons() const { return personList != nullptr; }

    // Every caption and hint from the phrase table; the house-system names too.
    void SetCaptions();
    // Date and time, or the date only while the time of birth is unknown.
    void SetPickerShowsTime(bool withTime);

    // The drawing switches of the panel's slot ("UkazDomy", "KreslitAspekty", "AspektDum").
    struct DrawingSwitches {
        bool houses = true;
        bool aspects = true;
        bool cuspAspects = true;
    };
    // Shows a slot's input without reporting changes: moment, time unknown, sex, labels,
    // house system, title and drawing switches. `placeText`: the state's name or the
    // coordinates, as the state label shows them.
    void ShowSlot(const Clovek& c, const QString& placeText, const DrawingSwitches& switches);
    // The Julian day label and the state label with the zone.
    void ShowLabels(const Clovek& c, const QString& placeText);
    void ShowHouseSystem(int system);
    // The switches, the house switches enabled only while the time is known.
    void ShowDrawingBoxes(const DrawingSwitches& switches, bool timeKnown);
    // The wheel's drawing style (setting "StylKola": 0 classic, 1 clear), without a signal.
    void ShowWheelStyle(int style);

    TitleEdit* title = nullptr;
    // Persons (Nat, Par).
    SearchList* personList = nullptr;
    QGroupBox* sexGroup = nullptr;
    std::array<QRadioButton*, 3> sexButtons{};  // female, male, unknown
    QPushButton* buttOsoby = nullptr;
    // Date.
    QLabel* labelDatum = nullptr;
    QDateTimeEdit* dateTime = nullptr;
    QLabel* labelJD = nullptr;
    QCheckBox* checkCas = nullptr;      // Nat, Par
    QPushButton* buttonTed = nullptr;   // Ted
    QCheckBox* checkNeZonu = nullptr;   // Tranz
    // Place.
    QLabel* labelMisto = nullptr;
    QLabel* labelStat = nullptr;
    SearchList* placeList = nullptr;
    QPushButton* buttonMista = nullptr;
    QPushButton* buttonUlozOsobu = nullptr;  // Ted
    QPushButton* buttonPobyt = nullptr;      // Tranz
    // Houses and drawing.
    QLabel* labelDomy = nullptr;
    QComboBox* comboDomy = nullptr;
    QCheckBox* checkDomy = nullptr;
    QCheckBox* checkAspekty = nullptr;
    QCheckBox* checkAspektyDomu = nullptr;
    QPushButton* buttAspekty = nullptr;
    QLabel* labelStyl = nullptr;
    QComboBox* comboStyl = nullptr;      // the wheel's drawing style, the same in every workspace
    QPushButton* buttZobraz = nullptr;
    // Events (Tranz).
    QLabel* labelEvents = nullptr;
    SearchList* eventList = nullptr;
    QPushButton* buttonEventVybrat = nullptr;
    QPushButton* buttonEventTranz = nullptr;

private:
    QWidget* BuildTitle();
    QWidget* BuildPersons();
    QWidget* BuildDate();
    QWidget* BuildPlace();
    QWidget* BuildHouses();
    QWidget* BuildEvents();

    Workspace kind_;
    QString suffix_;
    bool pickerWithTime_ = true;
};

}  // namespace orvelan
