/*
 * The main window holds a top bar, then a splitter with the report pages and detail grids on the
 * left, the chart wheel in the centre and the four workspace input panels on the right, then a
 * status bar. Workspace edits go through ChartSession, which edits and computes chart slots and
 * signals chartChanged. OnChartChanged then redraws the wheel, and RedrawWheel refreshes the
 * detail grids from the wheel's placement. Most handlers wait for ready_, which FirstShow sets.
 * closed_ stops redraws and clock ticks once closeEvent has saved state and shut the store down.
 * Secondary windows come from a WindowRegistry and are wired back in RegisterWindows.
 */
#include "gui/mainwindow/TFrmHlavni.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QSplitter>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/Balance.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/TimeBase.h"
#include "gui/common/Clock.h"
#include "gui/common/DialogBase.h"
#include "gui/common/Messages.h"
#include "gui/common/WorkspaceLink.h"
#include "gui/common/SearchList.h"
#include "gui/common/Theme.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/StoreWrite.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/graphics/TFrmAnimace.h"
#include "gui/help/TFrmAbout.h"
#include "gui/help/TFrmHelp.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/DetailGridModel.h"
#include "gui/mainwindow/DetailGrids.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TableWindows.h"
#include "gui/mainwindow/SlotInputs.h"
#include "gui/mainwindow/StatusBarText.h"
#include "gui/mainwindow/TabIcons.h"
#include "gui/mainwindow/TitleEdit.h"
#include "gui/mainwindow/WheelImage.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "gui/records/TFrmLc.h"
#include "gui/records/TFrmMIsta.h"
#include "gui/records/TFrmNastavProgram.h"
#include "gui/records/TFrmOrbis.h"
#include "gui/records/TFrmOsoby.h"
#include "store/DataStore.h"

namespace orvelan {

namespace {
// Width for a side panel that has no stored width, and for reopening a collapsed panel with none
// stored.
constexpr int kDefaultPanelWidth = 185;
// If the wheel area is this size or smaller in either direction, a resize does not redraw the
// wheel.
constexpr int kMinimumWheel = 200;
// The object column of the detail grids.
constexpr int kDetailNameColumn = 80;

// The aspect lines of the detail grids in two columns: aspect and object on the left (cut
// with "…" when the column is narrow), the orb and the S/A mark on the right, always whole.
// The full line stays the cell's tip.
class AspectLinesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Column 0 uses the default drawing. Column 1 lets the style paint the background and
    // selection with the text removed. Each line is then split at its last " (": the head is drawn
    // left-aligned and elided, the tail right-aligned and whole. For "X Y (W 2°, S)", where W is
    // phrase 127, the head is "X Y" and the tail "2° S".
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() != 1) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // The item view turns line breaks into line separators.
        QString text = o.text;
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        o.text.clear();
        // Drawn with empty text so only the cell's background and selection state are painted.
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        // restore undoes the pen change, so the next cell starts with the painter's own pen.
        p->save();
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm(o.font);
        // Leaves 3 pixels of padding at each side and 1 at the top.
        const QRect r = o.rect.adjusted(3, 1, -3, 0);
        const QString orbWord = Phrase(127) + QLatin1Char(' ');
        int y = r.top();
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // lastIndexOf keeps a " (" inside the head from splitting the line. A line without
            // one, or one starting with it, is drawn whole as the head.
            const int open = line.lastIndexOf(QStringLiteral(" ("));
            QString head = open > 0 ? line.left(open) : line;
            QString tail = open > 0 ? line.mid(open + 2) : QString();
            if (tail.endsWith(QLatin1Char(')'))) tail.chop(1);
            if (tail.startsWith(orbWord)) tail = tail.mid(orbWord.size());
            // Commas in the tail become spaces, so the orb and the S/A mark read as one group.
            tail.replace(QStringLiteral(", "), QStringLiteral(" "));
            const int tailWidth = fm.horizontalAdvance(tail);
            const QRect lineRect(r.left(), y, r.width(), fm.height());
            p->drawText(lineRect, Qt::AlignRight | Qt::AlignVCenter, tail);
            // The head gets whatever the tail leaves, minus a 4-pixel gap, and never a negative
            // width.
            const int headWidth = std::max(0, r.width() - tailWidth - 4);
            p->drawText(QRect(r.left(), y, headWidth, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                        fm.elidedText(head, Qt::ElideRight, headWidth));
            // Fixed 15-pixel step per line. Row heights are set separately in RefreshDetails from
            // DetailRow::Height.
            y += 15;
        }
        p->restore();
    }
};

// Creates a read-only, headerless table with single-row selection: a fixed object column of
// kDetailNameColumn and a stretching text column drawn by AspectLinesDelegate.
QTableView* DetailView(const QString& name, DetailGridModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per aspect; a line longer than the column ends in "…" and shows whole as a tip.
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->horizontalHeader()->setMinimumSectionSize(20);
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    view->setColumnWidth(0, kDetailNameColumn);
    view->setItemDelegate(new AspectLinesDelegate(view));
    return view;
}

// Partner and transit slots are drawn as two rings; the inner ring is the natal chart of
// slot::Nat.
bool TwoRings(int slot) { return slot == slot::Par || slot == slot::Tranz; }
}  // namespace

// Store and engine are referenced, not owned. Program destroys this window before them.
TFrmHlavni::TFrmHlavni(DataStore& store, EngineState& engine, QWidget* parent)
    : QMainWindow(parent), store_(store), engine_(engine) {
    setObjectName(QStringLiteral("FrmHlavni"));
    // Kept so the current directory can be set back to the program folder after each choosing or
    // file dialog.
    programFolder_ = QString::fromStdString(store_.files().folder().string());
    session_ = std::make_unique<ChartSession>(store_, engine_);
    // Connected before any computation. OnChartChanged ignores these signals until ready_ is set.
    connect(session_.get(), &ChartSession::chartChanged, this, &TFrmHlavni::OnChartChanged);
    windows_ = std::make_unique<WindowRegistry>();
    wheel_ = std::make_unique<ChartWheel>();
    // Registers the store's settings, phrases and this window with UiContext. closeEvent and the
    // destructor clear them again.
    UiContext::SetSettings(&store_.settings());
    UiContext::SetPhrases(&store_.phrases());
    UiContext::SetMainWindow(this);
    UiContext::SetHelpOpener(&TFrmHelp::ShowHelp);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // BuildTopBar creates panel1_, so it must run before panel1_ is added to the column.
    BuildTopBar();
    column->addWidget(panel1_);
    // The side panels keep their stored widths; the user may drag their edges.
    splitter_ = new QSplitter(Qt::Horizontal, central);
    splitter_->setObjectName(QStringLiteral("Splitter"));
    splitter_->setChildrenCollapsible(true);
    splitter_->setHandleWidth(4);
    BuildLeftPanel();
    panel4_ = new QWidget(central);
    panel4_->setObjectName(QStringLiteral("Panel4"));
    panel4_->setAutoFillBackground(true);
    auto* centre = new QVBoxLayout(panel4_);
    centre->setContentsMargins(0, 0, 0, 0);
    image1_ = new WheelImage(panel4_);
    centre->addWidget(image1_);
    BuildRightPanel();
    // The order left, centre, right is what SetPanelWidths passes to setSizes.
    splitter_->addWidget(panelLevy_);
    splitter_->addWidget(panel4_);
    splitter_->addWidget(panelPravy_);
    // Only the centre stretches when the window resizes. The side panels keep their widths and can
    // collapse; the centre cannot.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setStretchFactor(2, 0);
    splitter_->setCollapsible(1, false);
    column->addWidget(splitter_, 1);
    setCentralWidget(central);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    setStatusBar(statusBar_);

    connect(image1_, &WheelImage::MouseMoved, this, &TFrmHlavni::OnWheelMoved);
    connect(image1_, &WheelImage::LeftClicked, this, [this] { OnWheelClicked(); });
    connect(image1_, &WheelImage::Resized, this, [this] { OnWheelResized(); });
    // Leaving the wheel leaves no object emphasised and no status text behind.
    connect(image1_, &WheelImage::MouseLeft, this, [this] { OnWheelMoved(QPoint(-1, -1)); });

    // The live clock of the here-and-now workspace runs from start-up.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // One tick per second. ClockTick leaves to FollowClock whether anything changes.
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &TFrmHlavni::ClockTick);
    timer_->start();

    // Registers factories; each window is built on first request through the registry.
    RegisterWindows();
    RegisterTimeTools();
    ConnectPartnerTransit();

    // The first start fills most of the screen: at 1000 pixels the wheel's share leaves the
    // detail grids too narrow to read. Below 1700 pixels even 85 % leaves them cut, so such a
    // screen is filled to its width. A stored size wins.
    const SettingsStore& s = store_.settings();
    int width = 1000, height = 800;
    if (const QScreen* sc = screen()) {
        const QRect avail = sc->availableGeometry();
        // For example, an available area of 1920 × 1040 gives 1632 × 936 (85 % and 90 %). At 1600
        // wide the full 1600 is used. Neither dimension falls below 1000 × 800.
        width = std::max(width, avail.width() * (avail.width() >= 1700 ? 85 : 100) / 100);
        height = std::max(height, std::min(avail.height(), avail.height() * 90 / 100));
    }
    // Sirka1 and Vyska1, written by closeEvent, override the computed size.
    resize(s.GetInt("Sirka1", width), s.GetInt("Vyska1", height));
}

TFrmHlavni::~TFrmHlavni() {
    // Clears the global pointer only while it still points to this window.
    if (UiContext::MainWindow() == this) UiContext::SetMainWindow(nullptr);
}

void TFrmHlavni::RegisterWindows() {
    WindowRegistry& w = *windows_;
    // Each factory parents its window to this one and connects the window's signals once, when it
    // is made.
    w.Add<TFrmOrbis>([this] {
        auto* frm = new TFrmOrbis(store_, engine_, this);
        connect(frm, &TFrmOrbis::Saved, this, &TFrmHlavni::OnOrbsSaved);
        return frm;
    });
    w.Add<TFrmAbout>([this] { return new TFrmAbout(this); });
    w.Add<TFrmNastavProgram>([this] {
        auto* frm = new TFrmNastavProgram(store_, engine_, this);
        connect(frm, &TFrmNastavProgram::LanguageChosen, this, &TFrmHlavni::ApplyLanguage);
        // A redraw request first repaints the centre background from the chart palette, so colour
        // changes reach both the background and the wheel.
        connect(frm, &TFrmNastavProgram::RedrawRequested, this, [this](bool details) {
            QPalette background = panel4_->palette();
            background.setColor(QPalette::Window, ChartPalette(store_.settings()).Background());
            panel4_->setPalette(background);
            RedrawWheel(details);
        });
        // A change of zodiac: the natal chart first, which the partner and transit charts
        // are measured against, then the others.
        connect(frm, &TFrmNastavProgram::RecomputeRequested, this, [this] {
            // Partner and transit slots are recomputed only when their JD is non-zero; a slot with
            // JD zero is skipped.
            for (int s : {slot::Nat, slot::Ted, slot::Par, slot::Tranz})
                if (s == slot::Nat || s == slot::Ted || Input(s).JD != 0.0) session_->Compute(s);
            RedrawWheel(true);
        });
        connect(frm, &TFrmNastavProgram::TabPositionChanged, this, &TFrmHlavni::ApplyTabPosition);
        connect(frm, &TFrmNastavProgram::DataImported, this, [this] {
            session_->PlacesChanged();
            ReloadPlaces();
            ReloadPersons();
        });
        // Closing the settings window reapplies the visual theme from setting vzhled.
        connect(frm, &TFrmNastavProgram::Closed, this, [this] { Theme::Apply(store_.settings().GetInt("vzhled", 0)); });
        return frm;
    });
    w.Add<TFrmLc>([this] {
        auto* frm = new TFrmLc(store_, session_->Zones(), this);
        // The states' names and zones may have changed: the labels show them again.
        connect(frm, &TFrmLc::TablesChanged, this, [this] {
            // Labels are redrawn only on the present and natal workspaces.
            for (WorkspacePanel* panel : {Ted(), Nat()}) ShowLabels(panel, SlotOf(panel->kind()));
        });
        return frm;
    });
    w.Add<TFrmMIsta>([this] {
        auto* frm = new TFrmMIsta(store_, session_->Zones(), this);
        // Get also makes the states window if it does not exist yet.
        frm->SetStatesWindow(&windows_->Get<TFrmLc>());
        connect(frm, &TFrmMIsta::TablesChanged, this, [this] {
            session_->PlacesChanged();
            ReloadPlaces();
            for (WorkspacePanel* panel : {Ted(), Nat()}) ShowLabels(panel, SlotOf(panel->kind()));
        });
        return frm;
    });
    w.Add<TFrmOsoby>([this] {
        auto* frm = new TFrmOsoby(store_, session_->Zones(), this);
        frm->SetPlacesWindow(&windows_->Get<TFrmMIsta>());
        frm->SetStatesWindow(&windows_->Get<TFrmLc>());
        connect(frm, &TFrmOsoby::TablesChanged, this, [this] { ReloadPersons(); });
        return frm;
    });
    RegisterTableWindows(*this, engine_);
    RegisterInterpretationTools();
    RegisterInterpretationEditors();
}

// Each getter makes its window through the registry on the first call.
TFrmOrbis* TFrmHlavni::FrmOrbis() const { return &windows_->Get<TFrmOrbis>(); }
TFrmMIsta* TFrmHlavni::FrmMista() const { return &windows_->Get<TFrmMIsta>(); }
TFrmOsoby* TFrmHlavni::FrmOsoby() const { return &windows_->Get<TFrmOsoby>(); }

// ---------------------------------------------------------------------------------------------
// Layout

void TFrmHlavni::BuildTopBar() {
    panel1_ = new QWidget(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    auto* bar = new QHBoxLayout(panel1_);
    bar->setContentsMargins(4, 4, 4, 4);
    bar->setSpacing(4);

    auto* button1 = MakeButton("Button1", panel1_);
    connect(button1, &QPushButton::clicked, this, &QWidget::close);
    auto* buttNastav = MakeButton("ButtNastav", panel1_);
    popupNastav_ = new QMenu(buttNastav);
    popupNastav_->setObjectName(QStringLiteral("PopupNastav"));
    // Creates five empty actions. Their texts come from SetCaptions, and their order decides which
    // handler each one gets.
    for (int i = 0; i < 5; ++i) {
        QAction* a = popupNastav_->addAction(QString());
        a->setObjectName(QStringLiteral("PopupNastav%1").arg(i + 1));
    }
    // The settings and states windows open modally with exec().
    connect(popupNastav_->actions().at(0), &QAction::triggered, this, [this] { windows_->Get<TFrmNastavProgram>().exec(); });
    // The persons window opens with the last person chosen there preselected.
    connect(popupNastav_->actions().at(1), &QAction::triggered, this, [this] { OnPersonsWindow(lastChosenPerson_); });
    // Opens the places window with no place preselected; the chosen place is not used here.
    connect(popupNastav_->actions().at(2), &QAction::triggered, this, [this] { FrmMista()->ChoosePlace(0); });
    connect(popupNastav_->actions().at(3), &QAction::triggered, this, [this] { windows_->Get<TFrmLc>().exec(); });
    connect(popupNastav_->actions().at(4), &QAction::triggered, this, &TFrmHlavni::OnOrbis);
    buttNastav->setMenu(popupNastav_);

    auto* buttEditace = MakeButton("ButtonEditace", panel1_);
    popupEditace_ = new QMenu(buttEditace);
    popupEditace_->setObjectName(QStringLiteral("PopupEditace"));
    // Four placeholder actions kept disabled; SetCaptions still gives them texts.
    for (int i = 0; i < 4; ++i) popupEditace_->addAction(QString())->setEnabled(false);
    buttEditace->setMenu(popupEditace_);

    auto* button7 = MakeButton("Button7", panel1_);
    button7->setText(QStringLiteral("JPG"));
    connect(button7, &QPushButton::clicked, this, &TFrmHlavni::OnExportJpg);
    checkOpen_ = new QCheckBox(panel1_);
    checkOpen_->setObjectName(QStringLiteral("CheckOpen"));
    // FirstShow sets this checkbox under a signal blocker, and ready_ stops any earlier toggle
    // from writing OpenDok.
    connect(checkOpen_, &QCheckBox::toggled, this, [this](bool on) {
        if (ready_) StoreSetting("OpenDok", on ? "1" : "0");
    });
    auto* button10 = MakeButton("Button10", panel1_);
    button10->setText(QStringLiteral("\u25C0"));
    button10->setFixedWidth(32);
    // Switches the panel between collapsed and the width stored under its key.
    connect(button10, &QPushButton::clicked, this, [this] { OnTogglePanel(panelLevy_, "PanelLevy"); });
    auto* button11 = MakeButton("Button11", panel1_);
    button11->setText(QStringLiteral("\u25B6"));
    button11->setFixedWidth(32);
    connect(button11, &QPushButton::clicked, this, [this] { OnTogglePanel(panelPravy_, "PanelPravy"); });
    auto* buttonAbout = MakeButton("ButtonAbout", panel1_);
    connect(buttonAbout, &QPushButton::clicked, this, &TFrmHlavni::OnAbout);
    auto* buttonNarozky = MakeButton("ButtonNarozky", panel1_);
    buttonNarozky->setEnabled(false);
    auto* buttonKalkul = MakeButton("ButtonKalkul", panel1_);
    buttonKalkul->setEnabled(false);
    auto* buttonHelp = MakeButton("ButtonHelp", panel1_);
    connect(buttonHelp, &QPushButton::clicked, this, &TFrmHlavni::OnHelp);

    for (QWidget* w : {static_cast<QWidget*>(button1), static_cast<QWidget*>(buttNastav),
                       static_cast<QWidget*>(buttEditace), static_cast<QWidget*>(button7),
                       static_cast<QWidget*>(checkOpen_), static_cast<QWidget*>(button10),
                       static_cast<QWidget*>(button11)})
        bar->addWidget(w);
    bar->addStretch(1);
    // Placed after the stretch, so these buttons sit at the right end of the bar.
    for (QWidget* w : {buttonNarozky, buttonKalkul, buttonAbout, buttonHelp}) bar->addWidget(w);
}

// Report pages at the top, the hidden ButtonNezobraz below them, then the two detail grids. The
// stretch factors 2 and 3 divide the height between the pages and the grids.
void TFrmHlavni::BuildLeftPanel() {
    panelLevy_ = new QWidget(this);
    panelLevy_->setObjectName(QStringLiteral("PanelLevy"));
    auto* layout = new QVBoxLayout(panelLevy_);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(3);
    pageLevy_ = new ReportButtons(panelLevy_);
    layout->addWidget(pageLevy_, 2);
    // Both page controls send tab changes to OnTabChanged, which keeps them on the same workspace.
    connect(pageLevy_, &QTabWidget::currentChanged, this, &TFrmHlavni::OnTabChanged);

    buttonNezobraz_ = MakeButton("ButtonNezobraz", panelLevy_);
    buttonNezobraz_->hide();
    layout->addWidget(buttonNezobraz_);

    pageDetail_ = new QTabWidget(panelLevy_);
    pageDetail_->setObjectName(QStringLiteral("PageDetail"));
    pageDetail_->setIconSize(QSize(16, 16));
    // Grid 0 shows the single or inner chart and grid 1 the outer ring of a two-ring wheel. The
    // second tab stays hidden until RefreshDetails needs it.
    for (int g = 0; g < 2; ++g) {
        detailModel_[static_cast<std::size_t>(g)] = new DetailGridModel(this);
        gridDetail_[static_cast<std::size_t>(g)] =
            DetailView(QStringLiteral("GridDetail%1").arg(g + 1), detailModel_[static_cast<std::size_t>(g)], pageDetail_);
        gridDetail_[static_cast<std::size_t>(g)]->setProperty("tabSheet", g == 0 ? "TabSheet9" : "TabSheet10");
        pageDetail_->addTab(gridDetail_[static_cast<std::size_t>(g)], QString());
    }
    pageDetail_->setTabVisible(1, false);
    layout->addWidget(pageDetail_, 3);
}

void TFrmHlavni::BuildRightPanel() {
    panelPravy_ = new QWidget(this);
    panelPravy_->setObjectName(QStringLiteral("PanelPravy"));
    auto* layout = new QVBoxLayout(panelPravy_);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->setSpacing(3);
    pagePravy_ = new QTabWidget(panelPravy_);
    pagePravy_->setObjectName(QStringLiteral("PagePravy"));
    // The workspace names are shown whole; the panel is made wide enough for them.
    pagePravy_->tabBar()->setElideMode(Qt::ElideNone);
    pagePravy_->tabBar()->setUsesScrollButtons(false);
    // The panels_ index, the tab index and the Workspace value are the same number; CurrentPanel,
    // OnHelp and OnTabChanged convert between them directly.
    for (int w = 0; w < 4; ++w) {
        auto* panel = new WorkspacePanel(static_cast<Workspace>(w));
        panels_[static_cast<std::size_t>(w)] = panel;
        auto* scroll = new QScrollArea;
        scroll->setWidget(panel);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pagePravy_->addTab(scroll, QString());
        ConnectWorkspace(panel);
    }
    layout->addWidget(pagePravy_, 1);
    connect(pagePravy_, &QTabWidget::currentChanged, this, &TFrmHlavni::OnTabChanged);

    buttonZrusKompozit_ = new QPushButton(panelPravy_);
    buttonZrusKompozit_->setObjectName(QStringLiteral("ButtonZrusKompozit"));
    buttonZrusKompozit_->hide();
    layout->addWidget(buttonZrusKompozit_);

    // The persons menu actions are save, save as, delete and open the persons window; SetCaptions
    // names them in this order.
    popupOsoby_ = new QMenu(this);
    popupOsoby_->setObjectName(QStringLiteral("PopupOsoby"));
    connect(popupOsoby_->addAction(QString()), &QAction::triggered, this, &TFrmHlavni::OnSavePerson);
    connect(popupOsoby_->addAction(QString()), &QAction::triggered, this, &TFrmHlavni::OnSavePersonAs);
    connect(popupOsoby_->addAction(QString()), &QAction::triggered, this, &TFrmHlavni::OnDeletePerson);
    connect(popupOsoby_->addAction(QString()), &QAction::triggered, this,
            [this] { OnPersonsWindow(Input(slot::Nat).ID); });
    // Only the natal panel's persons button gets this menu.
    Nat()->buttOsoby->setMenu(popupOsoby_);
}

// Connects one workspace's inputs to the handlers and captures the panel, so each handler finds
// its slot through SlotOf. Controls the panel lacks are skipped by the null checks: person list,
// sex, unknown time, and the present-moment buttons.
void TFrmHlavni::ConnectWorkspace(WorkspacePanel* panel) {
    // Place lists load on demand through ChartSession with the current search filter.
    panel->placeList->SetLoader([this](const QString& filter) { return session_->Places(filter); });
    connect(panel->placeList, &SearchList::Moved, this, [this, panel](int id) { OnPlaceMoved(panel, id); });
    if (panel->personList) {
        panel->personList->SetLoader([this](const QString& filter) { return session_->Persons(filter); });
        connect(panel->personList, &SearchList::Moved, this, [this, panel](int id) { OnPersonMoved(panel, id); });
        for (int sex = 0; sex < 3; ++sex)
            connect(panel->sexButtons[static_cast<std::size_t>(sex)], &QRadioButton::clicked, this,
                    [this, panel, sex] { OnSex(panel, sex); });
        connect(panel->checkCas, &QCheckBox::clicked, this, [this, panel](bool on) { OnTimeUnknown(panel, on); });
    }
    connect(panel->dateTime, &QDateTimeEdit::dateTimeChanged, this,
            [this, panel](const QDateTime& v) { OnDateChanged(panel, v); });
    connect(panel->comboDomy, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, panel](int index) { OnHouseSystem(panel, index); });
    connect(panel->checkDomy, &QCheckBox::toggled, this, [this, panel](bool on) { OnDrawHouses(panel, on); });
    connect(panel->checkAspekty, &QCheckBox::toggled, this, [this, panel](bool on) { OnDrawAspects(panel, on); });
    connect(panel->checkAspektyDomu, &QCheckBox::toggled, this, [this, panel](bool on) { OnCuspAspects(panel, on); });
    connect(panel->comboStyl, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int style) { OnWheelStyle(style); });
    connect(panel->title, &TitleEdit::Edited, this, [this, panel](const QString& t) { OnTitleEdited(panel, t); });
    if (panel->buttonTed) connect(panel->buttonTed, &QPushButton::clicked, this, &TFrmHlavni::OnButtonTed);
    if (panel->buttonUlozOsobu)
        connect(panel->buttonUlozOsobu, &QPushButton::clicked, this, &TFrmHlavni::OnSaveTedAsPerson);
    connect(panel->buttonMista, &QPushButton::clicked, this, [this, panel] { OnPlacesWindow(panel); });
    // Event lists load nothing, so they stay empty.
    if (panel->eventList) panel->eventList->SetLoader([](const QString&) { return std::vector<NamedRow>{}; });
}

// ---------------------------------------------------------------------------------------------
// Start-up

void TFrmHlavni::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Start-up that needs the window on screen runs on the first show only.
    if (!shownOnce_) {
        shownOnce_ = true;
        FirstShow();
    }
}

// Order matters. Language and tables come first so lists and captions can fill. ready_ is set
// before the present and natal slots are computed, and panel widths come last.
void TFrmHlavni::FirstShow() {
    // The language of the first start comes from the locale ("cs-CZ" -> Czech).
    StoreWrite([&] {
        // QLocale::name uses an underscore, as in cs_CZ, which is replaced by a hyphen here.
        store_.ChooseFirstStartLanguage(QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')).toStdString());
    }, Kept::Nothing);
    // Set before any redraw, so the wheel starts on the present workspace.
    currentSlot_ = slot::Ted;

    session_->LoadTables();
    // Setting jazyk, default "0", selects the language columns.
    ApplyLanguage(LanguageColumns::FromSetting(store_.settings().GetString("jazyk", "0")));
    {
        // Signals are blocked so moving both controls to the first page does not run OnTabChanged.
        const QSignalBlocker a(pagePravy_), b(pageLevy_);
        pagePravy_->setCurrentIndex(0);
        pageLevy_->setCurrentIndex(0);
    }

    const ChartPalette palette(store_.settings());
    QPalette background = panel4_->palette();
    background.setColor(QPalette::Window, palette.Background());
    panel4_->setPalette(background);

    ShowDrawingBoxes(Ted(), slot::Ted);
    for (WorkspacePanel* p : panels_) p->ShowWheelStyle(ChartWheel::Style(store_.settings()));

    // Set before the slots are computed, so OnChartChanged no longer drops their redraws.
    ready_ = true;
    InitPresent(true);
    session_->Compute(slot::Ted);

    // The last natal person (or the first one) into slot 2.
    SearchList* persons = Nat()->personList;
    const int last = store_.settings().GetInt("LastPerson", 0);
    // Tries the stored LastPerson first. If it is 0 or no longer in the list, the first row is
    // used.
    if (!(last > 0 && persons->SetCurrentId(last))) persons->SetFirst();
    if (persons->CurrentId() > 0) {
        session_->LoadPerson(slot::Nat, persons->CurrentId());
    } else {
        // No person is stored yet: the natal workspace starts at the present moment.
        Input(slot::Nat) = Input(slot::Ted);
        // ID 0 marks a slot with no stored person, so MarkNatalEdited and closeEvent ignore it.
        Input(slot::Nat).ID = 0;
    }
    session_->Compute(slot::Nat);
    ShowSlot(Nat(), slot::Nat);
    Ted()->placeList->SetCurrentId(Input(slot::Ted).MistoID);

    const SettingsStore& s = store_.settings();
    // Stored widths default to kDefaultPanelWidth. SetPanelWidths raises them to what the panels'
    // contents need.
    SetPanelWidths(s.GetInt("PanelLevy", kDefaultPanelWidth), s.GetInt("PanelPravy", kDefaultPanelWidth));
    ApplyTabPosition();
    {
        const QSignalBlocker block(checkOpen_);
        checkOpen_->setChecked(s.GetBool("OpenDok", true));
    }
    Ted()->dateTime->setFocus(Qt::OtherFocusReason);
}

// Switches the store's language first, then rebuilds everything derived from phrases: chart
// summaries, session texts, lists, captions, other windows, and each workspace's house system and
// labels.
void TFrmHlavni::ApplyLanguage(int language) {
    store_.SetLanguage(language, &engine_);
    // The characteristics of the charts already computed, in the new language.
    for (ChartData& chart : engine_.chart) chart.balanceSummary = BalanceSummary(chart.balance, engine_.sumaTexts);
    session_->SetLanguage();
    ReloadPlaces();
    ReloadPersons();
    SetCaptions();
    // Every other window takes its captions in the new language.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this) continue;
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(w, &change);
    }
    for (WorkspacePanel* panel : panels_) {
        const int slot = SlotOf(panel->kind());
        panel->ShowHouseSystem(Input(slot).Dum);
        ShowLabels(panel, slot);
    }
    emit LanguageApplied(language);
}

void TFrmHlavni::ApplyTabPosition() {
    // Any Page setting other than "0" moves the tabs to the sides facing the wheel: west on the
    // right panel, east on the left.
    const bool sideTabs = store_.settings().GetString("Page", "0") != "0";
    pagePravy_->setTabPosition(sideTabs ? QTabWidget::West : QTabWidget::North);
    pageLevy_->setTabPosition(sideTabs ? QTabWidget::East : QTabWidget::North);
}

void TFrmHlavni::SetCaptions() {
    setWindowTitle(Phrase(105));
    // Both page controls use the same four workspace names in page order.
    const QString tabs[] = {Phrase(676), Phrase(523), Phrase(525), Phrase(331)};
    for (int i = 0; i < 4; ++i) {
        pagePravy_->setTabText(i, tabs[i]);
        pageLevy_->setTabText(i, tabs[i]);
    }
    Button("Button1")->setText(Phrase(1029));
    Button("ButtNastav")->setText(Phrase(674));
    const QString nastav[] = {Phrase(1006), Phrase(1008), Phrase(1007), Phrase(1131), Phrase(1130)};
    for (int i = 0; i < 5; ++i) popupNastav_->actions().at(i)->setText(nastav[i]);
    Button("ButtonEditace")->setText(Phrase(1660));
    const QString editace[] = {Phrase(556), Phrase(557), Phrase(1085), Phrase(1124)};
    for (int i = 0; i < 4; ++i) popupEditace_->actions().at(i)->setText(editace[i]);
    const QString osoby[] = {Phrase(1083), Phrase(1084), Phrase(658), Phrase(1008)};
    for (int i = 0; i < 4; ++i) popupOsoby_->actions().at(i)->setText(osoby[i]);
    checkOpen_->setText(Phrase(1133));
    Button("ButtonNarozky")->setText(Phrase(1490));
    Button("ButtonKalkul")->setText(Phrase(1471));
    Button("ButtonAbout")->setText(Phrase(1027));
    Button("ButtonHelp")->setText(Phrase(1661));
    buttonNezobraz_->setText(Phrase(1569));
    buttonZrusKompozit_->setText(Phrase(1568));
    pageLevy_->SetCaptions();
    for (WorkspacePanel* panel : panels_) panel->SetCaptions();
    ShowNatTabs();
    EnableEventControls();
    // Before FirstShow the slots are empty, so nothing is refreshed. Afterwards only the grid tab
    // captions are redone.
    if (ready_) RefreshDetails(true);
}

// ---------------------------------------------------------------------------------------------
// Slots and their inputs

Clovek& TFrmHlavni::Input(int slot) { return session_->Input(slot); }

int TFrmHlavni::SlotOf(Workspace w) const {
    switch (w) {
    case Workspace::Ted: return slot::Ted;
    // While the composite chart is shown, the natal workspace edits and shows slot::Composite.
    case Workspace::Nat: return session_->CompositeShown() ? slot::Composite : slot::Nat;
    case Workspace::Par: return slot::Par;
    case Workspace::Tranz: return slot::Tranz;
    }
    // Fallback for a value outside the enumerators.
    return slot::Ted;
}

WorkspacePanel* TFrmHlavni::CurrentPanel() const {
    // Clamped so an index of -1 (no current page) still gives panel 0.
    return panels_[static_cast<std::size_t>(std::clamp(pagePravy_->currentIndex(), 0, 3))];
}

// Searches all descendants by object name; returns nullptr for an unknown name.
QPushButton* TFrmHlavni::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

// The present workspace follows the clock while the timer runs; editing its date stops the timer.
bool TFrmHlavni::ClockLive() const { return timer_->isActive(); }

const QImage& TFrmHlavni::WheelBitmap() const { return wheel_->Image(); }

void TFrmHlavni::OnChartChanged(int slot) {
    if (!ready_) return;
    // The wheel shows the current slot; two-ring wheels and the composite chart also the
    // natal chart of slot 2.
    const bool shown = slot == ChartSession::kAllSlots || slot == currentSlot_ ||
                       (slot == slot::Nat && (TwoRings(currentSlot_) || currentSlot_ == slot::Composite));
    // While animationStep_ is set, the detail grids are left unchanged.
    if (shown) RedrawWheel(!animationStep_);
}

void TFrmHlavni::MarkNatalEdited(WorkspacePanel* panel) {
    // Only a natal slot linked to a stored person counts as edited, so an unsaved natal chart
    // never triggers a question.
    if (panel->kind() == Workspace::Nat && Input(slot::Nat).ID > 0) natEdited_ = true;
}

// Returns true when the caller may replace the natal slot. With unsaved edits it asks first: a
// closed question cancels, Yes saves (a failed write cancels), and No discards the edits.
bool TFrmHlavni::SettleNatalEdits() {
    if (!natEdited_) return true;
    const int answer = Ask(Phrase(3007));
    if (answer == TFrmDotaz::kNone) return false;
    if (answer == TFrmDotaz::kYes && !StoreWrite([&] { session_->UpdatePersonFrom(slot::Nat); })) return false;
    natEdited_ = false;
    if (answer == TFrmDotaz::kYes) {
        // The saved name may have changed the list.
        const int keep = Nat()->personList->CurrentId();
        ReloadPersons();
        Nat()->personList->SetCurrentId(keep);
    }
    return true;
}

// Loading a natal person clears the edited mark. The slot is computed only when the load succeeds.
void TFrmHlavni::LoadPersonIntoSlot(int slot) {
    SearchList* persons = (slot == slot::Par ? Par() : Nat())->personList;
    if (slot == slot::Nat) natEdited_ = false;
    if (session_->LoadPerson(slot, persons->CurrentId())) session_->Compute(slot);
}

// Fills the present slot and starts the clock. buttonTed, which returns the workspace to the live
// clock, is disabled because the clock is already live.
void TFrmHlavni::InitPresent(bool withHome) {
    session_->InitPresent(Clock::Instance().Now(), withHome);
    ShowSlot(Ted(), slot::Ted);
    Ted()->buttonTed->setEnabled(false);
    if (!timer_->isActive()) timer_->start();
}

void TFrmHlavni::ClockTick() {
    // Ticks before start-up, after close, or after the timer has stopped are dropped.
    if (!ready_ || closed_ || !timer_->isActive()) return;
    // Consumed by this tick, so a forced update happens once, for example after the present slot's
    // place changed.
    const bool force = forceClock_;
    forceClock_ = false;
    // FollowClock reports whether the slot changed; when it returns false the screen is left
    // untouched.
    if (!session_->FollowClock(Clock::Instance().Now(), force)) return;
    {
        // Blocked so writing the picker does not call OnDateChanged, which would stop the clock.
        const QSignalBlocker block(Ted()->dateTime);
        Ted()->dateTime->setDateTime(SlotInputs::DateTimeFromCivil(Input(slot::Ted).DatumCas));
    }
    ShowLabels(Ted(), slot::Ted);
}

// ---------------------------------------------------------------------------------------------
// Showing a slot on its workspace

QString TFrmHlavni::PlaceText(int slot) const {
    const Clovek& c = session_->Input(slot);
    // With a state (stat ≥ 1) the label shows the state's name; otherwise it shows latitude and
    // longitude joined by " / ".
    if (c.stat >= 1) return QString::fromStdString(session_->StateName(c.stat));
    const FormatSettings format = FormatSettings::Read(store_.settings());
    return QString::fromStdString(FormatValue(c.MistoSirka, format)) + QStringLiteral(" / ") +
           QString::fromStdString(FormatValue(c.MistoDelka, format));
}

void TFrmHlavni::ShowLabels(WorkspacePanel* panel, int slot) { panel->ShowLabels(Input(slot), PlaceText(slot)); }

namespace {
// Each slot has its own drawing switches, stored under keys from ChartSession::Key. Each switch is
// on by default.
WorkspacePanel::DrawingSwitches SwitchesOf(const SettingsStore& s, int slot) {
    WorkspacePanel::DrawingSwitches d;
    d.houses = s.GetBool(ChartSession::Key("UkazDomy", slot), true);
    d.aspects = s.GetBool(ChartSession::Key("KreslitAspekty", slot), true);
    d.cuspAspects = s.GetBool(ChartSession::Key("AspektDum", slot), true);
    return d;
}
}  // namespace

void TFrmHlavni::ShowDrawingBoxes(WorkspacePanel* panel, int slot) {
    panel->ShowDrawingBoxes(SwitchesOf(store_.settings(), slot), !Input(slot).CasNeznamy);
    panel->ShowWheelStyle(ChartWheel::Style(store_.settings()));
}

void TFrmHlavni::ShowMovedSlot(int slot) {
    // Any slot other than present, transit or partner, the composite slot included, goes to the
    // natal panel.
    WorkspacePanel* panel = slot == slot::Ted ? Ted() : slot == slot::Tranz ? Tranz() : slot == slot::Par ? Par() : Nat();
    ShowSlot(panel, slot);
    if (slot == currentSlot_) RedrawWheel(true);
}

void TFrmHlavni::ShowSlot(WorkspacePanel* panel, int slot) {
    // The session's show-houses flag is updated from the settings before the panel shows the slot.
    session_->SetShowHousesFromSettings(slot);
    panel->ShowSlot(Input(slot), PlaceText(slot), SwitchesOf(store_.settings(), slot));
}

// ---------------------------------------------------------------------------------------------
// Handlers of the workspaces

void TFrmHlavni::OnTabChanged(int index) {
    {
        // Both page controls always show the same workspace.
        const QSignalBlocker a(pagePravy_), b(pageLevy_);
        pagePravy_->setCurrentIndex(index);
        pageLevy_->setCurrentIndex(index);
    }
    // Before FirstShow only the two pages are kept in step.
    if (!ready_) return;
    // An animation moves only the workspace it was started on.
    if (auto* animation = windows_->IfMade<TFrmAnimace>()) animation->Stop();
    // An object hovered in the chart shown before does not stay selected in another one.
    if (hovered_ != 0) {
        hovered_ = 0;
        hoveredInner_ = false;
        RefreshStatusBar();
    }
    switch (static_cast<Workspace>(index)) {
    case Workspace::Ted: {
        SearchList* places = Ted()->placeList;
        // Clears any leftover filter and search and makes the slot's place current again.
        places->RemoveFilter();
        places->SetCurrentId(Input(slot::Ted).MistoID);
        places->ClearSearch();
        currentSlot_ = slot::Ted;
        RedrawWheel(true);
        break;
    }
    case Workspace::Nat: {
        WorkspacePanel* nat = Nat();
        for (SearchList* list : {nat->personList, nat->placeList}) {
            list->RemoveFilter();
            list->ClearSearch();
        }
        // Composite or natal, whichever the natal workspace shows. The persons list still follows
        // the natal slot's person.
        currentSlot_ = SlotOf(Workspace::Nat);
        nat->personList->SetCurrentId(Input(slot::Nat).ID);
        nat->placeList->SetCurrentId(Input(currentSlot_).MistoID);
        ShowSlot(nat, currentSlot_);
        RedrawWheel(true);
        break;
    }
    case Workspace::Par: EnterPartner(); break;
    case Workspace::Tranz: EnterTransit(); break;
    }
    ReopenSelectionWindows();
}

void TFrmHlavni::OnDateChanged(WorkspacePanel* panel, const QDateTime& value) {
    if (!ready_) return;
    const int slot = SlotOf(panel->kind());
    if (panel->kind() == Workspace::Ted) {
        // Editing the present moment stops the live clock and enables buttonTed to return to it.
        timer_->stop();
        panel->buttonTed->setEnabled(true);
    }
    MarkNatalEdited(panel);
    // The session may return a different moment than the one entered. The picker is then set to it
    // under a blocker, so this handler is not re-entered.
    const QDateTime used = session_->SetMoment(slot, value);
    if (used != value) {
        const QSignalBlocker block(panel->dateTime);
        panel->dateTime->setDateTime(used);
    }
    ShowLabels(panel, slot);
    // For the transit slot the title is reread from the slot after each change.
    if (slot == slot::Tranz) panel->title->SetText(QString::fromStdString(Input(slot).Jmeno));
}

void TFrmHlavni::OnPlaceMoved(WorkspacePanel* panel, int placeId) {
    if (!ready_ || placeId <= 0) return;
    const int slot = SlotOf(panel->kind());
    const ChartSession::PlaceResult result = session_->SetPlace(slot, placeId);
    if (result == ChartSession::PlaceResult::NotFound) return;
    MarkNatalEdited(panel);
    // If the new latitude forced the polar house system, the combo box shows it.
    if (result == ChartSession::PlaceResult::SetWithPolarSystem) panel->ShowHouseSystem(Input(slot).Dum);
    if (panel->kind() == Workspace::Ted && ClockLive()) {
        // While the clock runs the chart stays the present instant, now in the new place's zone.
        forceClock_ = true;
        ClockTick();
    }
    ShowLabels(panel, slot);
    // The present workspace's place is stored as home (Domov), which InitPresent uses on later
    // starts.
    if (panel->kind() == Workspace::Ted) StoreSetting("Domov", std::to_string(placeId));
    if (panel->kind() == Workspace::Nat) EnablePersonAControls();
}

void TFrmHlavni::OnPlacesWindow(WorkspacePanel* panel) {
    const int chosen = FrmMista()->ChoosePlace(Input(SlotOf(panel->kind())).MistoID);
    QDir::setCurrent(programFolder_);
    if (chosen <= 0) return;
    panel->placeList->RemoveFilter();
    panel->placeList->setVisible(true);
    panel->placeList->SetCurrentId(chosen);
    OnPlaceMoved(panel, chosen);
}

void TFrmHlavni::OnPersonsWindow(int preselected) {
    TFrmOsoby* persons = FrmOsoby();
    persons->SetCaller(currentSlot_, session_->CompositeShown() || session_->CombinedShown());
    const int chosen = persons->ChoosePerson(preselected);
    QDir::setCurrent(programFolder_);
    if (chosen <= 0) return;
    // Choosing the natal slot's own person needs no question. Any other person first settles
    // unsaved edits, and a cancel leaves everything as it was.
    if (chosen != Input(slot::Nat).ID && !SettleNatalEdits()) return;
    lastChosenPerson_ = chosen;
    // The person chosen becomes the current row of the persons list, and so the natal chart.
    SearchList* list = Nat()->personList;
    list->RemoveFilter();
    // The chosen person is loaded at once only on the natal workspace; elsewhere only the list
    // moves.
    if (!list->SetCurrentId(chosen) || currentSlot_ != slot::Nat) return;
    LoadPersonIntoSlot(slot::Nat);
    ShowSlot(Nat(), slot::Nat);
    Nat()->placeList->SetCurrentId(Input(slot::Nat).MistoID);
}

void TFrmHlavni::OnPersonMoved(WorkspacePanel* panel, int personId) {
    if (!ready_ || personId <= 0) return;
    // The partner list loads into slot::Par with no question. The natal list loads only while no
    // synthetic chart is shown, and only after edits are settled.
    if (panel->kind() == Workspace::Par) {
        LoadPersonIntoSlot(slot::Par);
        ShowSlot(panel, slot::Par);
        panel->placeList->SetCurrentId(Input(slot::Par).MistoID);
        return;
    }
    if (panel->kind() != Workspace::Nat || session_->SyntheticShown()) return;
    if (personId != Input(slot::Nat).ID && !SettleNatalEdits()) {
        // The person shown stays, with the changes on the workspace.
        panel->personList->SetCurrentId(Input(slot::Nat).ID);
        return;
    }
    LoadPersonIntoSlot(slot::Nat);
    ShowSlot(panel, slot::Nat);
    panel->placeList->SetCurrentId(Input(slot::Nat).MistoID);
    EnablePersonAControls();
}

void TFrmHlavni::OnTimeUnknown(WorkspacePanel* panel, bool unknown) {
    if (!ready_) return;
    const int slot = SlotOf(panel->kind());
    panel->SetPickerShowsTime(!unknown);
    MarkNatalEdited(panel);
    session_->SetTimeUnknown(slot, unknown);
    ShowDrawingBoxes(panel, slot);
}

void TFrmHlavni::OnHouseSystem(WorkspacePanel* panel, int index) {
    if (!ready_) return;
    const int slot = SlotOf(panel->kind());
    // The combo index is 0-based and house systems are 1-based, so index 4 is system 5.
    const ChartSession::SystemResult result = session_->SetHouseSystem(slot, index + 1);
    // The slot's latitude refused the chosen quadrant system. The combo box shows the replacement,
    // and the user is told.
    if (result == ChartSession::SystemResult::PolarReplaced) {
        panel->ShowHouseSystem(Input(slot).Dum);
        Tell(Phrase(1254));
    }
}

void TFrmHlavni::OnDrawHouses(WorkspacePanel* panel, bool on) {
    if (!ready_) return;
    const int slot = SlotOf(panel->kind());
    // Stored per slot, so each workspace keeps its own switch.
    StoreSetting(ChartSession::Key("UkazDomy", slot), on ? "1" : "0");
    session_->SetShowHousesFromSettings(slot);
    // Cusp aspects are available only with houses drawn and a known time.
    panel->checkAspektyDomu->setEnabled(on && !Input(slot).CasNeznamy);
    // In the natal workspace slot 2 is recomputed also while the composite chart is shown.
    session_->Compute(panel->kind() == Workspace::Nat ? slot::Nat : slot);
}

void TFrmHlavni::OnDrawAspects(WorkspacePanel* panel, bool on) {
    if (!ready_) return;
    StoreSetting(ChartSession::Key("KreslitAspekty", SlotOf(panel->kind())), on ? "1" : "0");
    // Unchecking here fires OnCuspAspects, which stores the off state and redraws too.
    if (!on && panel->checkAspektyDomu->isChecked()) panel->checkAspektyDomu->setChecked(false);
    RedrawWheel(true);
}

void TFrmHlavni::OnCuspAspects(WorkspacePanel* panel, bool on) {
    if (!ready_) return;
    StoreSetting(ChartSession::Key("AspektDum", SlotOf(panel->kind())), on ? "1" : "0");
    // The reverse rule: switching cusp aspects on also switches aspects on, which stores that
    // switch as well.
    if (on && !panel->checkAspekty->isChecked()) panel->checkAspekty->setChecked(true);
    RedrawWheel(true);
}

void TFrmHlavni::OnWheelStyle(int style) {
    if (!ready_) return;
    // Any style other than 1 is stored as 0. All workspaces share one style.
    StoreSetting("StylKola", style == 1 ? "1" : "0");
    for (WorkspacePanel* p : panels_) p->ShowWheelStyle(style);
    RedrawWheel(true);
}

void TFrmHlavni::OnTitleEdited(WorkspacePanel* panel, const QString& text) {
    // The title reaches the slot even before start-up; only the redraw and the edit mark wait for
    // ready_.
    session_->SetTitle(SlotOf(panel->kind()), text.toStdString());
    if (!ready_) return;
    MarkNatalEdited(panel);
    // The wheel is redrawn without details, then only the grid tab captions are redone, since they
    // show the title.
    RedrawWheel(false);
    RefreshDetails(true);
}

void TFrmHlavni::OnSex(WorkspacePanel* panel, int sex) {
    // The sex is stored in the slot whether or not ready_ is set.
    session_->SetSex(SlotOf(panel->kind()), sex);
    if (ready_) MarkNatalEdited(panel);
    if (ready_) RefreshDetails(true);
}

void TFrmHlavni::OnButtonTed() {
    Ted()->buttonTed->setEnabled(false);
    // The forced tick reads the clock immediately rather than up to a second later.
    forceClock_ = true;
    timer_->start();
    ClockTick();
}

// ---------------------------------------------------------------------------------------------
// Persons

void TFrmHlavni::ReloadPersons() {
    // Only the natal and partner panels have person lists.
    for (WorkspacePanel* panel : {Nat(), Par()}) panel->personList->Refresh();
}

void TFrmHlavni::ReloadPlaces() {
    for (WorkspacePanel* panel : panels_) panel->placeList->Refresh();
}

void TFrmHlavni::OnSaveTedAsPerson() {
    // A question closed by its frame goes on as after Yes: only No stops.
    if (session_->PersonNameExists(Input(slot::Ted).Jmeno) && Ask(Phrase(1250)) == TFrmDotaz::kNo) {
        Ted()->title->StartEditing();
        return;
    }
    int id = 0;
    if (!StoreWrite([&] { id = session_->InsertPersonFrom(slot::Ted); })) return;
    ReloadPersons();
    // The new person becomes current in the natal list and is loaded into the natal slot.
    Nat()->personList->SetCurrentId(id);
    LoadPersonIntoSlot(slot::Nat);
    ShowSlot(Nat(), slot::Nat);
    // Switching the page runs OnTabChanged for the natal workspace through currentChanged.
    pagePravy_->setCurrentIndex(static_cast<int>(Workspace::Nat));
}

void TFrmHlavni::OnSavePerson() {
    const Clovek& c = Input(slot::Nat);
    // The person on the wheel is the one written (the list may have been moved by a search).
    if (c.ID <= 0) return;
    if (!StoreWrite([&] { session_->UpdatePersonFrom(slot::Nat); })) return;
    natEdited_ = false;
    ReloadPersons();
    // c refers to the slot itself, so its ID is the person just written.
    Nat()->personList->SetCurrentId(c.ID);
}

void TFrmHlavni::OnSavePersonAs() {
    const int slot = slot::Nat;
    Clovek& c = Input(slot);
    // Only an explicit No stops; a closed question goes on to save under the existing name.
    if (session_->PersonNameExists(c.Jmeno) && Ask(Phrase(1250)) == TFrmDotaz::kNo) {
        // Back to the person shown, with the unsaved values kept in the slot.
        Nat()->personList->SetCurrentId(c.ID);
        ShowSlot(Nat(), slot);
        session_->Compute(slot);
        Nat()->title->StartEditing();
        return;
    }
    int id = 0;
    // A failed write leaves the slot with its unsaved values and its person.
    if (!StoreWrite([&] { id = session_->InsertPersonFrom(slot); })) return;
    // The slot is now linked to the new row, so later saves update that row instead of inserting
    // another.
    c.ID = id;
    natEdited_ = false;
    ReloadPersons();
    Nat()->personList->SetCurrentId(c.ID);
}

void TFrmHlavni::OnDeletePerson() {
    SearchList* persons = Nat()->personList;
    // Counted as the list shows them, a search filter included.
    if (persons->RowCount() <= 1) {
        Tell(Phrase(1209));
        return;
    }
    const int id = persons->CurrentId();
    if (id <= 0 || Ask(Phrase(1251)) != TFrmDotaz::kYes) return;
    // Read before deletion so the selection can stay at the same position afterwards.
    const int row = persons->Model()->RowOfId(id);
    if (!StoreWrite([&] { session_->DeletePerson(id); }, Kept::Nothing)) return;
    ReloadPersons();
    // With 5 rows, deleting index 2 selects min(2, 3) = 2, the row that followed. Deleting index 4
    // selects min(4, 3) = 3, the new last row.
    const int next = std::min(row, persons->RowCount() - 1);
    // If that id cannot be made current, the first row is used.
    if (!persons->SetCurrentId(persons->Model()->IdAt(next))) persons->SetFirst();
    LoadPersonIntoSlot(slot::Nat);
    ShowSlot(Nat(), slot::Nat);
    Nat()->placeList->SetCurrentId(Input(slot::Nat).MistoID);
}

// ---------------------------------------------------------------------------------------------
// Top bar

void TFrmHlavni::OnExportJpg() {
    // LastPDF holds the folder of the last export, whatever format was saved.
    const QString last = QString::fromStdString(store_.settings().GetString("LastPDF", ""));
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    // The picture, or the same wheel as vectors for print and any magnification.
    const QStringList filters = {QStringLiteral("JPG (*.jpg *.JPG)"), QStringLiteral("PDF (*.pdf *.PDF)"),
                                 QStringLiteral("SVG (*.svg *.SVG)")};
    dialog.setNameFilters(filters);
    // Changing the filter changes the suffix added to a name typed without one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& f) {
        const int i = filters.indexOf(f);
        dialog.setDefaultSuffix(i == 1 ? QStringLiteral("pdf") : i == 2 ? QStringLiteral("svg") : QStringLiteral("jpg"));
    });
    // A stored folder that no longer exists falls back to the home folder.
    dialog.setDirectory(!last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath());
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QDir::setCurrent(programFolder_);
    if (!chosen) return;
    const QString file = dialog.selectedFiles().first();
    if (!wheel_->SaveAs(file)) {
        Tell(Phrase(1900) + QStringLiteral(":\n") + QDir::toNativeSeparators(file));
        return;
    }
    StoreSetting("LastPDF", QFileInfo(file).absolutePath().toStdString());
    // The saved file is opened in the system's default program only when CheckOpen is ticked.
    if (checkOpen_->isChecked()) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// Current splitter width of a side panel, which is 0 while the panel is collapsed.
int TFrmHlavni::PanelWidth(const QWidget* panel) const {
    const QList<int> sizes = splitter_->sizes();
    return sizes.at(splitter_->indexOf(const_cast<QWidget*>(panel)));
}

// The narrowest a shown side panel may be: what its inputs need to show their texts whole
// (a stored width from another font or screen would otherwise cut them off).
int TFrmHlavni::ContentWidth(const QWidget* panel) const {
    if (panel == panelLevy_) {
        // The detail grids are read line by line: an aspect, the other object and the orb.
        const QString sample = QStringLiteral("Quincunx Jupiter   10° 00´, S");
        // The object column, plus the sample line's width, plus 12 pixels, a vertical scroll bar
        // and four frame widths.
        const int grid = kDetailNameColumn + gridDetail_[0]->fontMetrics().horizontalAdvance(sample) + 12 +
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                         4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return std::max(panelLevy_->minimumSizeHint().width(), grid);
    }
    int inputs = 0;
    // The widest workspace panel plus a scroll bar, or the tab bar when tabs sit on top, whichever
    // is wider.
    for (const WorkspacePanel* p : panels_) inputs = std::max(inputs, p->sizeHint().width());
    const int frames = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int tabs = pagePravy_->tabPosition() == QTabWidget::North ? pagePravy_->tabBar()->sizeHint().width() : 0;
    return std::max(inputs + style()->pixelMetric(QStyle::PM_ScrollBarExtent), tabs) + frames;
}

// A width of 0 keeps the panel collapsed. Other widths are first raised to the content width. If
// both sides then exceed two fifths of the window, the left one shrinks. For a 1500-pixel window
// the sides may share 600, so right 350 with left 300 gives left max(minimum hint, 250).
void TFrmHlavni::SetPanelWidths(int left, int right) {
    if (left > 0) left = std::max(left, ContentWidth(panelLevy_));
    if (right > 0) right = std::max(right, ContentWidth(panelPravy_));
    const int total = std::max(splitter_->width(), width());
    // The wheel keeps at least 60 % of the window; the left panel gives way first, down to
    // what its buttons need.
    const int sides = total * 2 / 5;
    if (left > 0 && left + right > sides)
        left = std::max(panelLevy_->minimumSizeHint().width(), sides - right);
    // The centre takes the rest minus both handles, with a floor of 1 pixel.
    const int centre = std::max(1, total - left - right - 2 * splitter_->handleWidth());
    splitter_->setSizes({left, centre, right});
}

void TFrmHlavni::OnTogglePanel(QWidget* panel, const char* key) {
    const bool left = panel == panelLevy_;
    int l = PanelWidth(panelLevy_), r = PanelWidth(panelPravy_);
    int& w = left ? l : r;
    // A shown panel collapses to 0. A collapsed one reopens at its stored width, not the width it
    // had before collapsing.
    w = w > 0 ? 0 : store_.settings().GetInt(key, kDefaultPanelWidth);
    SetPanelWidths(l, r);
}

void TFrmHlavni::OnHelp() {
    int topic = 5;
    // Help topic by workspace: 35 for partner, 37 for transit, 36 for the natal workspace while a
    // composite or combined chart is shown, and 5 otherwise.
    switch (static_cast<Workspace>(pagePravy_->currentIndex())) {
    case Workspace::Par: topic = 35; break;
    case Workspace::Nat: topic = (session_->CompositeShown() || session_->CombinedShown()) ? 36 : 5; break;
    case Workspace::Tranz: topic = 37; break;
    default: break;
    }
    TFrmHelp::ShowHelp(topic);
}

void TFrmHlavni::OnOrbis() { FrmOrbis()->exec(); }

void TFrmHlavni::OnOrbsSaved() {
    session_->RecomputeAspects();
}

void TFrmHlavni::OnAbout() {
    // The single about window is shown again rather than duplicated.
    TFrmAbout& about = windows_->Get<TFrmAbout>();
    if (!about.isVisible()) about.show();
}

void TFrmHlavni::StoreSetting(const std::string& key, const std::string& value) {
    StoreWrite([&] { store_.settings().SetString(key, value); }, Kept::Nothing);
}

// ---------------------------------------------------------------------------------------------
// Wheel, details, status bar

void TFrmHlavni::RedrawWheel(bool refreshDetails) {
    // Nothing is drawn once closeEvent has begun.
    if (closed_) return;
    ChartWheel::Request r;
    r.engine = &engine_;
    r.settings = &store_.settings();
    r.phrases = &store_.phrases();
    r.slot = currentSlot_;
    // The hovered object and its ring are emphasised on the wheel.
    r.selected = hovered_;
    r.selectedInner = hoveredInner_;
    r.size = image1_->size();
    r.devicePixelRatio = image1_->devicePixelRatioF();
    image1_->SetImage(wheel_->Redraw(r));
    ++redrawCount_;
    // Details follow the redraw because they ask the wheel's new placement which objects found a
    // place.
    if (refreshDetails) RefreshDetails(false);
}

void TFrmHlavni::RefreshDetails(bool captionsOnly) {
    const int s = currentSlot_;
    // Slots numbered above slot::Nat use slot::Nat as the base of grid 0; lower slots use
    // themselves.
    const int b = std::min(s, static_cast<int>(slot::Nat));
    const bool two = TwoRings(s);
    pageDetail_->setTabVisible(1, two);
    pageDetail_->setTabText(0, DetailGrids::TabCaption(Input(b).Jmeno, two));
    if (two) pageDetail_->setTabText(1, DetailGrids::TabCaption(Input(s).Jmeno, true));
    // Tab 0 gets the present icon for the present slot and the natal person's sex for natal and
    // later slots. Tab 1 gets the partner's sex or the transit icon.
    if (s == slot::Ted) pageDetail_->setTabIcon(0, TabIcons::Present());
    if (s >= slot::Nat) pageDetail_->setTabIcon(0, TabIcons::Sex(Input(slot::Nat).Sex));
    if (s == slot::Par) pageDetail_->setTabIcon(1, TabIcons::Sex(Input(slot::Par).Sex));
    if (s == slot::Tranz) pageDetail_->setTabIcon(1, TabIcons::Transit());
    if (captionsOnly) return;

    DetailSource source;
    source.engine = &engine_;
    source.slot = s;
    source.showHouses = session_->ShowHousesAll();
    // An object counts as placed when the wheel's last drawing gave it a position in that slot.
    source.placed = [this](int slot, int object) {
        return wheel_->Placement(slot).entries[static_cast<std::size_t>(object)].placed != 0;
    };
    source.format = FormatSettings::Read(store_.settings());
    const std::vector<DetailRow> rows[2] = {DetailGrids::Grid1(source), DetailGrids::Grid2(source)};
    for (int g = 0; g < 2; ++g) {
        if (g == 1 && !two) continue;
        QTableView* view = gridDetail_[static_cast<std::size_t>(g)];
        // Updates are off while rows and heights change, so the grid repaints once.
        view->setUpdatesEnabled(false);
        detailModel_[static_cast<std::size_t>(g)]->SetRows(rows[g]);
        // Each row takes the height its lines need.
        for (std::size_t r = 0; r < rows[g].size(); ++r) view->setRowHeight(static_cast<int>(r), rows[g][r].Height());
        view->setUpdatesEnabled(true);
        if (!rows[g].empty()) view->selectRow(0);
    }

    // Objects switched on in the display mask that found no place on the wheel.
    bool missing = false;
    if (s != slot::Composite) {
        // One character per object: object i sits at index i - 1, and '1' means shown. With mask
        // "0110" objects 2 and 3 are shown; objects beyond the mask's length count as hidden.
        const std::string& mask = engine_.masks[static_cast<std::size_t>(s)];
        for (int i = 1; i <= obj::Count && !missing; ++i)
            missing = mask.size() >= static_cast<std::size_t>(i) && mask[static_cast<std::size_t>(i - 1)] == '1' &&
                      !source.placed(s, i);
    }
    // Shown when at least one such object exists.
    buttonNezobraz_->setVisible(missing);
}

void TFrmHlavni::RefreshStatusBar() {
    // All status panels are removed and deleted first, so no stale panels remain.
    for (QLabel* label : statusBar_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        statusBar_->removeWidget(label);
        delete label;
    }
    if (hovered_ == 0) return;
    // On a two-ring wheel the inner ring is the natal chart, so its object's data comes from
    // slot::Nat.
    const int dataSlot = (TwoRings(currentSlot_) && hoveredInner_) ? slot::Nat : currentSlot_;
    const QStringList panels =
        StatusBarText::Panels(engine_, dataSlot, hovered_, FormatSettings::Read(store_.settings()));
    for (int i = 0; i < panels.size(); ++i) {
        auto* label = new QLabel(panels[i], statusBar_);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setMinimumWidth(10);
        label->setToolTip(panels[i]);  // a panel too narrow for its text shows it whole here
        // The width is shared by what the texts need, so a long one (the dignities) is not cut
        // while a short one has room to spare.
        statusBar_->addWidget(label, std::max(1, label->fontMetrics().horizontalAdvance(panels[i])));
    }
}

void TFrmHlavni::OnWheelMoved(QPoint position) {
    if (!ready_) return;
    const ChartWheel::Hit hit = wheel_->HitTest(position);
    // Moving within the same object and ring does nothing, which avoids a redraw on every mouse
    // move.
    if (hit.object == hovered_ && hit.inner == hoveredInner_) return;
    previousHovered_ = hovered_;
    hovered_ = hit.object;
    hoveredInner_ = hit.inner;
    RefreshStatusBar();
    // Redrawn without details, since only the emphasis changed.
    RedrawWheel(false);
    if (hovered_ == 0) return;
    // On a two-ring wheel the outer ring belongs to grid 1; everything else belongs to grid 0.
    // That grid's tab is brought forward, and the object's row is selected if it has one.
    const int grid = (TwoRings(currentSlot_) && !hoveredInner_) ? 1 : 0;
    const int row = detailModel_[static_cast<std::size_t>(grid)]->RowOfObject(hovered_);
    pageDetail_->setCurrentIndex(grid);
    if (row >= 0) gridDetail_[static_cast<std::size_t>(grid)]->selectRow(row);
}

void TFrmHlavni::OnWheelClicked() {
    // A click on the wheel moves the focus to the current workspace's title field.
    CurrentPanel()->title->Edit()->setFocus(Qt::MouseFocusReason);
}

void TFrmHlavni::OnWheelResized() {
    if (!ready_) return;
    if (image1_->width() > kMinimumWheel && image1_->height() > kMinimumWheel) RedrawWheel(false);
}

// ---------------------------------------------------------------------------------------------
// Shutdown

void TFrmHlavni::closeEvent(QCloseEvent* event) {
    // A second close event is accepted without repeating the shutdown.
    if (closed_) {
        event->accept();
        return;
    }
    // Set first, so ticks and redraws triggered while closing do nothing.
    closed_ = true;
    timer_->stop();
    SettingsStore& s = store_.settings();
    StoreWrite([&] {
        // A collapsed panel keeps its stored width.
        if (PanelWidth(panelLevy_) > 9) s.SetInt("PanelLevy", PanelWidth(panelLevy_));
        if (PanelWidth(panelPravy_) > 9) s.SetInt("PanelPravy", PanelWidth(panelPravy_));
        if (Input(slot::Nat).ID > 0) s.SetInt("LastPerson", Input(slot::Nat).ID);
        if (Input(slot::Par).ID > 0) s.SetInt("LastPartner", Input(slot::Par).ID);
        s.SetInt("Sirka1", width());
        s.SetInt("Vyska1", height());
        s.SetString("EnableAsp", session_->EnabledAspects());
    }, Kept::Nothing);
    // Other visible top-level windows close before the store shuts down.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    // Cleared before shutdown, so UiContext no longer hands out the store's settings or phrases.
    UiContext::SetSettings(nullptr);
    UiContext::SetPhrases(nullptr);
    store_.Shutdown();
    event->accept();
}

}  // namespace orvelan
