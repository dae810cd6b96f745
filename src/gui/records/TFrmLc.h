// The states and time changes window: the list of states with their standard zone, EU
// method, country code and notes, and per state and year the time changes that ZoneOffset
// reads (no change, one offset all year, one period, two periods), with the European rule
// for one state or the whole EU group. Every save is written at once and put into the
// program's zone table, so that charts see it without a restart.
//
//   TFrmLc lc(store, &zones, this);
//   lc.Preselect(statId, year);   // optional: open the time changes of that state and year
//   lc.exec();                    // TablesChanged() was emitted if anything was written
#pragma once

#include "gui/common/DialogBase.h"

#include <memory>

#include "store/ZoneEuRule.h"
#include "store/ZoneTable.h"

class QButtonGroup;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace orvelan {

class DataStore;
class ListSearch;
class OffsetEdit;
class ZoneChanges;

class TFrmLc : public DialogBase {
    Q_OBJECT
public:
    // The choices of the time changes of a year; Typ = choice - 1.
    enum Choice { kNoChange = 0, kWholeYear = 1, kOnePeriod = 2, kTwoPeriods = 3 };
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;
    static constexpr int kNotesPage = 1;
    static constexpr int kChangesPage = 0;

    // `zones`: the program's zone table, kept up to date with every save (may be null).
    TFrmLc(DataStore& store, ZoneTable* zones, QWidget* parent = nullptr);
    ~TFrmLc() override;

    // The state and year the next showing opens on the time-changes tab; cleared on close.
    void Preselect(int statId, int year);

    // "+1:00", "-3:30", "+5:45": the zone of the heading, minutes always with two digits.
    static QString ZoneText(double hours);

    int CurrentStateId() const;
    int Year() const;
    bool EuMode() const { return euMode_; }
    bool Inserting() const { return inserting_; }
    int ChoiceIndex() const;

    QLineEdit* SearchStat() const { return searchStat_; }
    QListView* GridStat() const { return gridStat_; }
    QLineEdit* EditNazev() const { return editNazev_; }
    OffsetEdit* EditZona() const { return editZona_; }
    QCheckBox* CheckEU() const { return checkEU_; }
    QLineEdit* EditKod() const { return editKod_; }
    QCheckBox* CheckKod() const { return checkKod_; }
    QPushButton* ButtonNovy() const { return buttonNovy_; }
    QPushButton* ButtonUloz() const { return buttonUloz_; }
    QPushButton* ButtonSmaz() const { return buttonSmaz_; }
    QTabWidget* PageControl() const { return pages_; }
    QPlainTextEdit* MemoPozn() const { return memoPozn_; }
    QLabel* LabelNadpis() const { return labelNadpis_; }
    QSpinBox* SpinRok() const { return spinRok_; }
    QRadioButton* RadioChoice(int choice) const { return radio_[choice]; }
    QDateTimeEdit* Start1() const { return start_[0]; }
    QDateTimeEdit* Stop1() const { return stop_[0]; }
    QDateTimeEdit* Start2() const { return start_[1]; }
    QDateTimeEdit* Stop2() const { return stop_[1]; }
    OffsetEdit* Posun1() const { return posun_[0]; }
    OffsetEdit* Posun2() const { return posun_[1]; }
    QPushButton* ButtonEU() const { return buttonEU_; }
    QCheckBox* CheckVsechny() const { return checkVsechny_; }
    QPushButton* ButtonUlozRok() const { return buttonUlozRok_; }
    QPushButton* ButtonZavrit() const { return buttonZavrit_; }
    QPushButton* ButtonHelp() const { return buttonHelp_; }
    QPushButton* ButtonHelp2() const { return buttonHelp2_; }

signals:
    // Stat or LC was written: the main window re-reads what it shows of them.
    void TablesChanged();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void LoadStateList();
    void OnStateChanged(int id);
    void ShowState(int id);
    void ShowHeading();
    void LoadYear();
    void ShowChoice(int choice);
    void EnableYearFields();
    void OnChoiceClicked(int choice);
    void OnDateEdited(QDateTimeEdit* edit);
    void ToggleEu();
    void LeaveEu();
    void SaveYear();
    void SaveState();
    void NewState();
    void DeleteState();
    void OnCodeBox(bool checked);
    void LockCode();
    void WriteNote();
    void MarkEdited();
    void RefreshZonesOfState(int stat);
    void RefreshChange(int stat, int year);

    DataStore& store_;
    ZoneTable* zones_;
    std::unique_ptr<ZoneChanges> records_;
    ListSearch* search_ = nullptr;

    int preselectedState_ = 0;
    int preselectedYear_ = 0;
    int shownState_ = 0;
    bool inserting_ = false;
    bool edited_ = false;
    bool noteEdited_ = false;
    bool euMode_ = false;
    bool codeWarned_ = false;
    bool loading_ = false;
    EuSummerTime euDays_;

    QLineEdit* searchStat_;
    QListView* gridStat_;
    QLabel* labelNazev_;
    QLineEdit* editNazev_;
    QLabel* labelZona_;
    OffsetEdit* editZona_;
    QCheckBox* checkEU_;
    QLabel* labelKod_;
    QLineEdit* editKod_;
    QCheckBox* checkKod_;
    QPushButton* buttonNovy_;
    QPushButton* buttonUloz_;
    QPushButton* buttonSmaz_;
    QTabWidget* pages_;
    QPlainTextEdit* memoPozn_;
    QLabel* labelNadpis_;
    QLabel* labelRok_;
    QSpinBox* spinRok_;
    QButtonGroup* choiceGroup_;
    QRadioButton* radio_[4];
    QGroupBox* periodBox_[2];
    QLabel* labelStart_[2];
    QLabel* labelStop_[2];
    QLabel* labelPosun_[2];
    QDateTimeEdit* start_[2];
    QDateTimeEdit* stop_[2];
    OffsetEdit* posun_[2];
    QPushButton* buttonEU_;
    QCheckBox* checkVsechny_;
    QPushButton* buttonUlozRok_;
    QPushButton* buttonHelp2_;
    QPushButton* buttonZavrit_;
    QPushButton* buttonHelp_;
};

}  // namespace orvelan
