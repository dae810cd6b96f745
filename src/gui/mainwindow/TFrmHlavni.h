// The main window: the chart wheel in the centre, the four chart workspaces (here and now,
// natal, partner, transit) with their inputs on the right, the report buttons and the detail
// grids on the left, the status bar below. It lays out the controls and wires them: an input
// changed on a workspace goes to the chart session (which keeps the slots and computes
// them), and a computed chart comes back as a redrawn wheel with its details. The other
// windows are made on first use through the window registry.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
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
struct WheelHost;

class ChartSession;
class ChartWheel;
class DataStore;
class DetailGridModel;
class ReportButtons;
class TFrmMIsta;
class TFrmOsoby;
class TFrmOrbis;
class WheelImage;
class WindowRegistry;
class WorkspaceLink;
class WorkspacePanel;
struct EngineState;
enum class Workspace;
enum class Report;

class TFrmHlavni : public QMainWindow {
    Q_OBJECT
public:
    TFrmHlavni(DataStore& store, EngineState& engine, QWidget* parent = nullptr);
    ~TFrmHlavni() override;

    // --- Operations used by the window's own handlers and by other windows.
    void RedrawWheel(bool refreshDetails);
    // The present moment into slot 0, at the home place with `withHome`.
    void InitPresent(bool withHome);
    // One tick of the live clock of the here-and-now workspace.
    void ClockTick();
    // The detail grids (and with `captionsOnly` just their tab captions).
    void RefreshDetails(bool captionsOnly);
    void RefreshStatusBar();
    // A workspace's inputs shown again after another window moved its slot (and the wheel
    // redrawn when it shows that slot).
    void ShowMovedSlot(int slot);
    // Switches the interface language (0 Czech, 1 Slovak, 2 English): phrases, language
    // columns, place names of the slots, every caption and list of the window. The caller
    // stores "jazyk".
    void ApplyLanguage(int language);
    // Both page controls' tabs on top or at the sides, as "Page" says.
    void ApplyTabPosition();

    // --- State other windows read.
    int CurrentSlot() const { return currentSlot_; }
    ChartSession& Session() const { return *session_; }
    WindowRegistry& Windows() const { return *windows_; }
    Clovek& Input(int slot);
    int HoveredObject() const { return hovered_; }
    bool HoveredInner() const { return hoveredInner_; }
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
    QMenu* PopupEvent() const { return popupEvent_; }
    QPushButton* ButtonZrusKompozit() const { return buttonZrusKompozit_; }
    QMenu* PopupNastav() const { return popupNastav_; }
    // The windows of the registry (made on first use).
    TFrmOrbis* FrmOrbis() const;
    TFrmMIsta* FrmMista() const;
    TFrmOsoby* FrmOsoby() const;
    // The editor of the interpretation texts, opened by the texts window of an
    // interpretation report; without it that window's editor button is disabled.
    void SetAstroEditor(std::function<void()> open) { astroEditor_ = std::move(open); }
    // The interpretation report of workspace `slot` with the section dialog, and the Celtic
    // tree report of its person, each in a new texts window.
    void OpenInterpretations(int slot);
    void OpenCelticReport(int slot);

signals:
    // The interface language was switched (0 Czech, 1 Slovak, 2 English).
    void LanguageApplied(int language);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTopBar();
    void BuildLeftPanel();
    void BuildRightPanel();
    void RegisterWindows();
    // The time tools and graphs (TimeTools.cpp).
    void RegisterTimeTools();
    friend class MainWorkspaceLink;
    // The numerology, Tibetan, biorhythm and tattva windows and their buttons.
    void RegisterInterpretationTools();
    void OnInterpretationTool(Report report);
    // The summary window and the interpretation text editor (InterpretationEditors.cpp).
    void RegisterInterpretationEditors();
    std::function<void()> astroEditor_;
    void ConnectWorkspace(WorkspacePanel* panel);
    void FirstShow();
    void SetCaptions();

    WorkspacePanel* CurrentPanel() const;
    int SlotOf(Workspace w) const;

    // Shows slot `slot` on the inputs of `panel`.
    void ShowSlot(WorkspacePanel* panel, int slot);
    void ShowLabels(WorkspacePanel* panel, int slot);
    void ShowDrawingBoxes(WorkspacePanel* panel, int slot);
    // The state label's text of a slot: the state's name, or the coordinates without a state.
    QString PlaceText(int slot) const;
    // A slot was computed: the wheel is redrawn when it shows that slot.
    void OnChartChanged(int slot);
    // The person of the current row of the persons list into `slot` (slot 2 or 3), computed.
    void LoadPersonIntoSlot(int slot);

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
    void OnWheelStyle(int style);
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
    // Partner and transit workspaces (TFrmHlavniPartner.cpp).
    void ConnectPartnerTransit();
    // The selection windows of the wheel.
    void RegisterSelectionWindows();
    void RegisterObjectWindows(const WheelHost& wheel);
    void RegisterAnimation();
    // One animation step of `slot`: 0 moved, 1 stopped at the last year, -1 at the first.
    int AnimationStep(int slot, double days);
    // The selection windows that are open show the chart of the new workspace.
    void ReopenSelectionWindows();
    void OnReport(Report report);
    void EnterPartner();
    void EnterTransit();
    void OnCombined();
    void OnComposite();
    void ShowSyntheticChart();
    void OnCancelSynthetic();
    void OnSwap();
    // The person panel of Nat and the buttons that need a stored person A: enabled only
    // while slot 2 has a place and no synthetic chart stands in for person A.
    void EnablePersonAControls();
    // Caption and icon of the natal tabs: natal, combined or composite.
    void ShowNatTabs();
    void OnTransitNatalZone(bool on);
    void OnEventChosen();
    void OnSaveTransitIntoEvent();
    void OnSaveTransitAsEvent();
    void OnDeleteEvent();
    void OnEventsOfPerson();
    void ReloadEvents();
    void EnableEventControls();
    void OnResidence();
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
    std::unique_ptr<ChartSession> session_;
    std::unique_ptr<WindowRegistry> windows_;
    std::unique_ptr<WorkspaceLink> workspaceLink_;
    std::unique_ptr<ChartWheel> wheel_;
    QString programFolder_;

    int currentSlot_ = 0;
    int hovered_ = 0;
    int previousHovered_ = 0;
    bool hoveredInner_ = false;
    bool ready_ = false;
    bool forceClock_ = false;
    bool shownOnce_ = false;
    bool closed_ = false;
    int redrawCount_ = 0;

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
    QMenu* popupEvent_ = nullptr;
    int lastChosenPerson_ = 0;
    bool animationStep_ = false;  // an animation step redraws the wheel without the details
    // The natal person's data were changed on the workspace and not saved yet.
    bool natEdited_ = false;
    // Asks whether the natal workspace's unsaved changes are to be saved before another
    // person is shown: false when the user keeps the person shown.
    bool SettleNatalEdits();
    void MarkNatalEdited(WorkspacePanel* panel);
};

}  // namespace orvelan
