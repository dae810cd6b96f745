// The main window: the chart wheel in the centre, the four chart workspaces (here and now,
// natal, partner, transit) with their inputs on the right, the report buttons and the detail
// grids on the left, the status bar below. It owns the chart slots 0..4: it keeps each slot's
// input complete, has the engine recompute a slot when an input changes, redraws the wheel
// and is where every other window reads the current chart.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

#include "engine/ChartData.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;

namespace orvelan {

class ChartWheel;
class DataStore;
class DetailGridModel;
class PersonStore;
class PlaceStore;
class ReportButtons;
class SlotInputs;
class TFrmLc;
class TFrmMIsta;
class TFrmOsoby;
class TFrmOrbis;
class WheelImage;
class WorkspacePanel;
class WorkspaceLists;
class ZoneChanges;
class ZoneTable;
struct EngineState;
enum class Workspace;

class TFrmHlavni : public QMainWindow {
    Q_OBJECT
public:
    TFrmHlavni(DataStore& store, EngineState& engine, QWidget* parent = nullptr);
    ~TFrmHlavni() override;

    // --- Operations used by the window's own handlers and by other windows.
    // The engine computes the slot from its input; with `redraw` the wheel is redrawn with
    // its details, except for slot 0 while another workspace is shown.
    void ComputeChart(int slot, bool redraw);
    void RedrawWheel(bool refreshDetails);
    // The person of the current row of the persons list into `slot`.
    void LoadPersonIntoSlot(int slot);
    // The present moment into slot 0, at the home place with `withHome`.
    void InitPresent(bool withHome);
    // One tick of the live clock of the here-and-now workspace.
    void ClockTick();
    // The detail grids (and with `captionsOnly` just their tab captions).
    void RefreshDetails(bool captionsOnly);
    void RefreshStatusBar();
    // Switches the interface language (0 Czech, 1 Slovak, 2 English): phrases, language
    // columns, place names of the slots, every caption and list of the window. The caller
    // stores "jazyk".
    void ApplyLanguage(int language);

    // --- State other windows read.
    int CurrentSlot() const { return currentSlot_; }
    Clovek& Input(int slot);
    bool ShowHouses(int slot) const { return showHouses_[static_cast<std::size_t>(slot)]; }
    int HoveredObject() const { return hovered_; }
    bool HoveredInner() const { return hoveredInner_; }
    bool CompositeShown() const { return compositeShown_; }
    bool CombinedShown() const { return combinedShown_; }
    bool Ready() const { return ready_; }
    bool ClockLive() const;
    const QImage& WheelBitmap() const;
    const ChartWheel& Wheel() const { return *wheel_; }
    int RedrawCount() const { return redrawCount_; }
    QString ProgramFolder() const { return programFolder_; }

    // --- Controls.
    WorkspacePanel* Ted() const { return panels_[0]; }
    WorkspacePanel* Nat() const { return panels_[1]; }
    WorkspacePanel* Par() const { return panels_[2]; }
    WorkspacePanel* Tranz() const { return panels_[3]; }
    QTabWidget* PagePravy() const { return pagePravy_; }
    ReportButtons* PageLevy() const { return pageLevy_; }
    QTabWidget* PageDetail() const { return pageDetail_; }
    QTableView* GridDetail1() const { return gridDetail_[0]; }
    QTableView* GridDetail2() const { return gridDetail_[1]; }
    DetailGridModel* DetailModel(int grid) const { return detailModel_[static_cast<std::size_t>(grid)]; }
    QPushButton* ButtonNezobraz() const { return buttonNezobraz_; }
    WheelImage* Image1() const { return image1_; }
    QStatusBar* StatusBar() const { return statusBar_; }
    QWidget* PanelLevy() const { return panelLevy_; }
    QWidget* PanelPravy() const { return panelPravy_; }
    // The width a side panel has now (0 when collapsed).
    int PanelWidth(const QWidget* panel) const;
    QPushButton* Button(const char* name) const;
    QMenu* PopupOsoby() const { return popupOsoby_; }
    QMenu* PopupNastav() const { return popupNastav_; }
    TFrmOrbis* FrmOrbis() const { return frmOrbis_; }
    TFrmMIsta* FrmMista() const { return frmMista_; }
    TFrmOsoby* FrmOsoby() const { return frmOsoby_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTopBar();
    void BuildLeftPanel();
    void BuildRightPanel();
    void ConnectWorkspace(WorkspacePanel* panel);
    void FirstShow();
    void SetCaptions();

    WorkspacePanel* PanelOf(Workspace w) const;
    WorkspacePanel* CurrentPanel() const;
    int SlotOf(Workspace w) const;
    std::string Key(const char* base, int slot) const;

    // Shows slot `slot` on the inputs of `panel`.
    void ShowSlot(WorkspacePanel* panel, int slot);
    void ShowLabels(WorkspacePanel* panel, int slot);
    void ShowDrawingBoxes(WorkspacePanel* panel, int slot);
    void ShowHouseSystem(WorkspacePanel* panel, int slot);
    void SetShowHousesFromSettings(int slot);

    // Handlers.
    void OnTabChanged(int index);
    void OnDateChanged(WorkspacePanel* panel, const QDateTime& value);
    void OnPlaceMoved(WorkspacePanel* panel, int placeId);
    void OnPersonMoved(WorkspacePanel* panel, int personId);
    // The places window with the slot's place; a place chosen there becomes the slot's.
    void OnPlacesWindow(WorkspacePanel* panel);
    // The persons window with `preselected`; the person chosen there becomes the natal one.
    void OnPersonsWindow(int preselected);
    void OnTimeUnknown(WorkspacePanel* panel, bool unknown);
    void OnHouseSystem(WorkspacePanel* panel, int index);
    void OnDrawHouses(WorkspacePanel* panel, bool on);
    void OnDrawAspects(WorkspacePanel* panel, bool on);
    void OnCuspAspects(WorkspacePanel* panel, bool on);
    void OnTitleEdited(WorkspacePanel* panel, const QString& text);
    void OnSex(WorkspacePanel* panel, int sex);
    void OnButtonTed();
    void OnSaveTedAsPerson();
    void OnSavePerson();
    void OnSavePersonAs();
    void OnDeletePerson();
    void OnExportJpg();
    void OnTogglePanel(QWidget* panel, const char* key);
    void OnHelp();
    void OnOrbis();
    void OnOrbsSaved();
    void OnAbout();
    void OnWheelMoved(QPoint position);
    void OnWheelClicked();
    void OnWheelResized();

    void SetPanelWidths(int left, int right);
    int ContentWidth(const QWidget* panel) const;
    void ReloadPersons();
    void ReloadPlaces();
    void StoreSetting(const std::string& key, const std::string& value);

    DataStore& store_;
    EngineState& engine_;
    std::unique_ptr<PlaceStore> places_;
    std::unique_ptr<PersonStore> persons_;
    std::unique_ptr<ZoneChanges> states_;
    std::unique_ptr<WorkspaceLists> lists_;
    std::unique_ptr<ZoneTable> zones_;
    std::unique_ptr<SlotInputs> inputs_;
    std::unique_ptr<ChartWheel> wheel_;
    QString programFolder_;

    int currentSlot_ = 0;
    bool compositeShown_ = false;
    bool combinedShown_ = false;
    int savedPersonA_ = 0;
    std::array<bool, 6> showHouses_{true, true, true, true, true, true};
    int hovered_ = 0;
    int previousHovered_ = 0;
    bool hoveredInner_ = false;
    bool ready_ = false;
    bool forceClock_ = false;
    bool transitFirstVisit_ = true;
    bool shownOnce_ = false;
    bool closed_ = false;
    int redrawCount_ = 0;
    std::string enabledAspects_;

    QWidget* panel1_ = nullptr;
    QWidget* panelLevy_ = nullptr;
    QWidget* panelPravy_ = nullptr;
    QWidget* panel4_ = nullptr;
    QSplitter* splitter_ = nullptr;
    ReportButtons* pageLevy_ = nullptr;
    QTabWidget* pagePravy_ = nullptr;
    std::array<WorkspacePanel*, 4> panels_{};
    QTabWidget* pageDetail_ = nullptr;
    std::array<QTableView*, 2> gridDetail_{};
    std::array<DetailGridModel*, 2> detailModel_{};
    QPushButton* buttonNezobraz_ = nullptr;
    QPushButton* buttonZrusKompozit_ = nullptr;
    WheelImage* image1_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QTimer* timer_ = nullptr;
    QCheckBox* checkOpen_ = nullptr;
    QMenu* popupNastav_ = nullptr;
    QMenu* popupEditace_ = nullptr;
    QMenu* popupOsoby_ = nullptr;
    TFrmOrbis* frmOrbis_ = nullptr;
    TFrmLc* frmLc_ = nullptr;
    TFrmMIsta* frmMista_ = nullptr;
    TFrmOsoby* frmOsoby_ = nullptr;
    int lastChosenPerson_ = 0;
    QWidget* frmAbout_ = nullptr;
};

}  // namespace orvelan
