/*
 * Builds and runs the program's settings window: five pages (general, astrology, drawing, colours,
 * fonts) plus a shared opacity slider, each control writing its own key to the store's settings as
 * soon as the user changes it. Initialize fills every control from the stored values while
 * `filling_` is set and child signals are blocked, so no handler writes during filling. Handlers
 * write through Store, which reports database errors to the user instead of throwing, and then
 * emit signals asking the caller to redraw, recompute or relabel. The colour schemes file is
 * opened in Initialize and released in done, so the scheme list works only while the window is
 * shown.
 */
#include "gui/records/TFrmNastavProgram.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/AspectKinds.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "gui/common/Messages.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/Theme.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/records/TFrmVerze4.h"
#include "store/ColorSchemes.h"
#include "store/DataStore.h"
#include "store/DatabaseError.h"

namespace orvelan {

// A static, reassignable std::function; the default opens QColorDialog, which returns an invalid
// colour when cancelled, and the colour handlers treat that as "no change".
std::function<QColor(const QColor&, QWidget*)> TFrmNastavProgram::ChooseColor = [](const QColor& initial, QWidget* parent) {
    return QColorDialog::getColor(initial, parent);
};
// Also reassignable; the default wraps QFontDialog and turns its `ok == false` (cancel) into
// std::nullopt, so OnFont can tell a cancel apart from a chosen font.
std::function<std::optional<QFont>(const QFont&, QWidget*)> TFrmNastavProgram::ChooseFont =
    [](const QFont& initial, QWidget* parent) -> std::optional<QFont> {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    return font;
};

namespace {

// Help page of the first tab; OnPageChanged adds the tab index, so the five tabs use pages 15 to
// 19.
constexpr int kHelpFirstPage = 15;
// The window's own font defaults (size;colour;bold;italic;underline;strikeout;).
const char* const kFontDefaults[TFrmNastavProgram::kFonts] = {"12;0;0;0;0;0;", "24;0;0;0;0;0;", "14;0;0;0;0;0;",
                                                              "16;0;0;0;0;0;", "14;0;0;0;0;0;", "12;0;0;0;0;0;"};

// Builds a colour setting key from a prefix, group and item, e.g. ("BColorC", 2, 14) gives
// "BColorC2_14". The item is the row in the colour list, so the list order in FillColourItems
// decides which key each row edits.
std::string ColourKey(const char* prefix, int group, int item) {
    return std::string(prefix) + std::to_string(group) + "_" + std::to_string(item);
}

// The colour of a colour key in effect: the stored one, else the drawing's default.
QColor LineInEffect(const SettingsSource& s, int group, int item) {
    // An empty or unreadable stored text falls back to the palette's default line colour for that
    // group and item.
    return ChartPalette::FromText(s.GetString(ColourKey("BColorC", group, item), ""),
                                  ChartPalette::DefaultLine(group, item));
}
// Same as LineInEffect for the fill key "BColorP".
QColor FillInEffect(const SettingsSource& s, int group, int item) {
    return ChartPalette::FromText(s.GetString(ColourKey("BColorP", group, item), ""),
                                  ChartPalette::DefaultFill(group, item));
}

// The colour is kept in the button's "colour" property, which SwatchColor reads back; the style
// sheet only displays it, and a disabled swatch shows the window colour.
void PaintSwatch(QPushButton* swatch, const QColor& colour) {
    swatch->setProperty("colour", colour);
    swatch->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid palette(dark); }"
                                         "QPushButton:hover { border: 2px outset palette(light); }"
                                         "QPushButton:disabled { background-color: palette(window); }")
                              .arg(colour.name()));
}

// Writes the same "size;colour;bold;italic;underline;strikeout;" layout as kFontDefaults, e.g. a
// 14 pt bold font with colour 0 gives "14;0;1;0;0;0;". The colour is passed in because a font
// dialog does not choose it.
QString FontSpecText(const QFont& font, int colour) {
    auto flag = [](bool on) { return on ? QStringLiteral("1;") : QStringLiteral("0;"); };
    return QString::number(font.pointSize()) + ';' + QString::number(colour) + ';' + flag(font.bold()) +
           flag(font.italic()) + flag(font.underline()) + flag(font.strikeOut());
}

// The object name lets the control be found by name (tests and the checks_ map use the same
// names).
QCheckBox* NewCheck(const char* name, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// Only groups 0 and 2 have fill colours: in group 0, items 0 to 4, 6 and 7; in group 2, every item
// except those in kWithout. Group 1 and any other group never have one.
bool TFrmNastavProgram::HasFill(int group, int item) {
    if (group == 0) return item <= 4 || item == 6 || item == 7;
    if (group == 2) {
        // Items of group 2 that have only a line colour.
        static const int kWithout[] = {5, 6, 8, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 24, 27};
        return std::find(std::begin(kWithout), std::end(kWithout), item) == std::end(kWithout);
    }
    return false;
}

// Collects every colour key of the three groups with its value in effect (stored or default),
// which is what a saved scheme holds. For each item it emits the line key, then the fill key when
// HasFill, then the "BColorPoz" switch when HasFillSwitch, as "1"/"0" with a default of on.
std::vector<std::pair<std::string, std::string>> TFrmNastavProgram::ColorsInEffect(const SettingsSource& s) {
    std::vector<std::pair<std::string, std::string>> colours;
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < kGroupItems[g]; ++i) {
            colours.emplace_back(ColourKey("BColorC", g, i), ChartPalette::ToText(LineInEffect(s, g, i)));
            if (!HasFill(g, i)) continue;
            colours.emplace_back(ColourKey("BColorP", g, i), ChartPalette::ToText(FillInEffect(s, g, i)));
            if (HasFillSwitch(g, i))
                colours.emplace_back(ColourKey("BColorPoz", g, i), s.GetBool(ColourKey("BColorPoz", g, i), true) ? "1" : "0");
        }
    }
    return colours;
}

// Reads back the colour that PaintSwatch stored on the button; an unpainted button gives an
// invalid QColor.
QColor TFrmNastavProgram::SwatchColor(const QPushButton* swatch) { return swatch->property("colour").value<QColor>(); }

// The store and engine are held by reference and must outlive the window.
TFrmNastavProgram::TFrmNastavProgram(DataStore& store, EngineState& engine, QWidget* parent)
    : DialogBase("FrmNastavProgram", parent), store_(store), engine_(engine) {
    setModal(true);
    SetHelpPage(kHelpFirstPage);
    SetGeometryKey(QStringLiteral("NastavProgram"), QRect(0, 0, 800, 560));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The tab order is relied on elsewhere: index 1 is the astrology page (checked by the spring
    // point spin box), indexes 0 to 3 show the help button, and the help page is kHelpFirstPage
    // plus the index.
    pages_->addTab(BuildGeneral(), QString());
    pages_->addTab(BuildAstrology(), QString());
    pages_->addTab(BuildDrawing(), QString());
    pages_->addTab(BuildColours(), QString());
    pages_->addTab(BuildFonts(), QString());
    const char* sheets[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5"};
    for (int i = 0; i < 5; ++i) pages_->widget(i)->setObjectName(QString::fromLatin1(sheets[i]));

    trackOpacity_ = new QSlider(Qt::Horizontal, this);
    trackOpacity_->setObjectName(QStringLiteral("TrackBar2"));
    // Slider value v maps to window opacity (255 - v) / 255, so 0 is fully opaque and 200, the
    // maximum, gives about 0.22. The range stops there so the window never becomes invisible.
    trackOpacity_->setRange(0, 200);
    trackOpacity_->setMaximumWidth(200);
    button1_ = MakeButton("Button1", this);
    buttonHelp_ = MakeHelpButton();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buttonHelp_);
    bottom->addWidget(trackOpacity_);
    bottom->addStretch(1);
    bottom->addWidget(button1_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);

    connect(pages_, &QTabWidget::currentChanged, this, &TFrmNastavProgram::OnPageChanged);
    // The opacity changes at once even while filling; only the write to "Transparent" is skipped
    // while filling.
    connect(trackOpacity_, &QSlider::valueChanged, this, [this](int v) {
        setWindowOpacity((255 - v) / 255.0);
        if (!filling_) Store("Transparent", std::to_string(v));
    });
    connect(button1_, &QPushButton::clicked, this, &TFrmNastavProgram::OnClose);
}

TFrmNastavProgram::~TFrmNastavProgram() = default;

// Returns nullptr for a name that was never registered in checks_; every caller in this file uses
// names registered by BuildAstrology or BuildDrawing.
QCheckBox* TFrmNastavProgram::Check(const char* name) const {
    auto it = checks_.find(name);
    return it == checks_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// Pages

QWidget* TFrmNastavProgram::BuildGeneral() {
    auto* page = new QWidget;
    labelStat_ = new QLabel(page);
    listStat_ = new QListWidget(page);
    listStat_->setObjectName(QStringLiteral("ListBoxStat"));
    // The row index is the stored "jazyk" value (0 to 2), so the order of these three entries must
    // stay in step with OnLanguage and FillControls.
    listStat_->addItems({QStringLiteral("Čeština"), QStringLiteral("Slovenčina"), QStringLiteral("English")});
    listStat_->setMaximumHeight(70);
    labelStyl_ = new QLabel(page);
    listStyl_ = new QListWidget(page);
    listStyl_->setObjectName(QStringLiteral("ListBoxStyl"));
    // Six empty rows whose texts SetCaptions fills from Theme::ListName(1..6). Row r stands for
    // theme r + 1.
    for (int i = 0; i < 6; ++i) listStyl_->addItem(QString());
    listStyl_->setMaximumHeight(120);
    label3_ = new QLabel(page);
    label3_->setWordWrap(true);

    checkBackDay_ = NewCheck("CheckBackDay", page);
    checkMazat_ = NewCheck("CheckMazat", page);
    spinDays_ = new QSpinBox(page);
    spinDays_->setObjectName(QStringLiteral("SpinEdit1"));
    // The number of days to keep backups, 3 to 100; it is enabled only when both backup boxes are
    // ticked (ApplyEnabling).
    spinDays_->setRange(3, 100);
    label1_ = new QLabel(page);
    groupTabs_ = new QGroupBox(page);
    groupTabs_->setObjectName(QStringLiteral("RadioZalozky"));
    auto* tabs = new QVBoxLayout(groupTabs_);
    for (int i = 0; i < 2; ++i) {
        radioTabs_[static_cast<std::size_t>(i)] = new QRadioButton(groupTabs_);
        tabs->addWidget(radioTabs_[static_cast<std::size_t>(i)]);
    }
    buttonVerze4_ = MakeButton("ButtonVerze4", page);
    button5_ = MakeButton("Button5", page);
    button5_->hide();  // shown only when the update part reports a new version

    auto* left = new QVBoxLayout;
    left->addWidget(labelStat_);
    left->addWidget(listStat_);
    left->addWidget(labelStyl_);
    left->addWidget(listStyl_);
    left->addWidget(label3_);
    left->addStretch(1);
    auto* days = new QHBoxLayout;
    days->addSpacing(20);
    days->addWidget(checkMazat_);
    days->addWidget(spinDays_);
    days->addWidget(label1_);
    days->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(checkBackDay_);
    right->addLayout(days);
    right->addSpacing(12);
    right->addWidget(groupTabs_);
    right->addSpacing(12);
    right->addWidget(buttonVerze4_);
    right->addWidget(button5_);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addSpacing(16);
    layout->addLayout(right, 1);

    connect(listStat_, &QListWidget::currentRowChanged, this, &TFrmNastavProgram::OnLanguage);
    connect(listStyl_, &QListWidget::currentRowChanged, this, &TFrmNastavProgram::OnStyle);
    // ApplyEnabling runs after the write because the days box and spin box depend on this box.
    connect(checkBackDay_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        StoreBool("BackDay", on);
        ApplyEnabling();
    });
    connect(checkMazat_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        StoreBool("MazatZalohy", on);
        ApplyEnabling();
    });
    connect(spinDays_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (!filling_) Store("MazatZalohyDny", std::to_string(v));
    });
    // Each radio button writes its own index to "Page" when it becomes checked. The un-check of
    // the other button is ignored, so a switch writes once.
    for (int i = 0; i < 2; ++i)
        connect(radioTabs_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (filling_ || !on) return;
            Store("Page", std::to_string(i));
            emit TabPositionChanged();
        });
    connect(buttonVerze4_, &QPushButton::clicked, this, &TFrmNastavProgram::OnImport);
    return page;
}

QWidget* TFrmNastavProgram::BuildAstrology() {
    auto* page = new QWidget;
    // Registers a box in checks_ and stores its setting key and default as properties, so
    // FillControls can fill every registered box in one loop. The toggle writes "1"/"0" under the
    // key and, when `redraw` is set, asks for a redraw.
    auto addCheck = [this, page](const char* name, const char* key, bool def, bool redraw) {
        QCheckBox* box = NewCheck(name, page);
        checks_[name] = box;
        connect(box, &QCheckBox::toggled, this, [this, key, redraw](bool on) {
            if (filling_) return;
            StoreBool(key, on);
            if (redraw) emit RedrawRequested(true);
        });
        box->setProperty("key", key);
        box->setProperty("default", def);
        return box;
    };
    QCheckBox* ekliptik = addCheck("CheckBox8", "EkliptikDelka", false, false);
    QCheckBox* decimal = addCheck("CheckBox2", "StupneDecimal", false, true);
    QCheckBox* denNoc = addCheck("CheckDenNoc", "DenNoc", false, false);

    groupRulers_ = new QGroupBox(page);
    groupRulers_->setObjectName(QStringLiteral("GroupBox1"));
    labelSign_ = new QLabel(groupRulers_);
    labelRuler_ = new QLabel(groupRulers_);
    comboSign_ = new QComboBox(groupRulers_);
    comboSign_->setObjectName(QStringLiteral("ComboZnameniVladce"));
    comboRuler_ = new QComboBox(groupRulers_);
    comboRuler_->setObjectName(QStringLiteral("ComboVladce"));
    auto* rulers = new QFormLayout(groupRulers_);
    rulers->addRow(labelSign_, comboSign_);
    rulers->addRow(labelRuler_, comboRuler_);

    groupOrientation_ = new QGroupBox(page);
    groupOrientation_->setObjectName(QStringLiteral("RadioGroup1"));
    auto* orientation = new QVBoxLayout(groupOrientation_);
    for (int i = 0; i < 2; ++i) {
        radioOrientation_[static_cast<std::size_t>(i)] = new QRadioButton(groupOrientation_);
        orientation->addWidget(radioOrientation_[static_cast<std::size_t>(i)]);
        connect(radioOrientation_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (filling_ || !on) return;
            Store("Orientace", std::to_string(i));
            emit RedrawRequested(true);
        });
    }

    groupHouses_ = new QGroupBox(page);
    groupHouses_->setObjectName(QStringLiteral("GroupBox2"));
    labelDomy_ = new QLabel(groupHouses_);
    labelDomyKruh_ = new QLabel(groupHouses_);
    comboDomy_ = new QComboBox(groupHouses_);
    comboDomy_->setObjectName(QStringLiteral("ComboNastavDomy"));
    comboDomyKruh_ = new QComboBox(groupHouses_);
    comboDomyKruh_->setObjectName(QStringLiteral("ComboNastavDomyKruh"));
    auto* houses = new QFormLayout(groupHouses_);
    houses->addRow(labelDomy_, comboDomy_);
    houses->addRow(labelDomyKruh_, comboDomyKruh_);

    // Besides its addCheck write, "Sider" has a second handler further down that enables the
    // spring point spin box and asks for a recompute.
    QCheckBox* sider = addCheck("CheckSider", "Sider", false, false);
    spinJaro_ = new QSpinBox(page);
    spinJaro_->setObjectName(QStringLiteral("SpinBoxJaro"));
    // The spring point value, 0 to 500, stored as "JarniBod" (default 221 in FillControls).
    spinJaro_->setRange(0, 500);
    label7_ = new QLabel(page);
    auto* jaro = new QHBoxLayout;
    jaro->addSpacing(20);
    jaro->addWidget(label7_);
    jaro->addWidget(spinJaro_);
    jaro->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(ekliptik);
    left->addWidget(decimal);
    left->addWidget(denNoc);
    left->addWidget(groupRulers_);
    left->addWidget(groupOrientation_);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(groupHouses_);
    right->addWidget(sider);
    right->addLayout(jaro);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addSpacing(16);
    layout->addLayout(right, 1);

    // Lists store only what the user chooses in them (activated), never the program's own
    // choice while filling.
    connect(comboSign_, qOverload<int>(&QComboBox::activated), this, [this](int sign) {
        // Shows the stored ruler of the newly chosen sign: key "Vladce" + (sign index + 1),
        // clamped to 1..10 and shifted to a 0-based row, defaulting to row 0. The blocker keeps
        // the ruler combo's index signals quiet during this programmatic change.
        const QSignalBlocker block(comboRuler_);
        comboRuler_->setCurrentIndex(
            std::clamp(store_.settings().GetInt("Vladce" + std::to_string(sign + 1), 1), 1, 10) - 1);
    });
    connect(comboRuler_, qOverload<int>(&QComboBox::activated), this, [this](int ruler) {
        // Stores the chosen ruler under the current sign, both 1-based: sign row 0 and ruler row 3
        // write "Vladce1" = "4". The store's LoadRulers is then called with the engine state right
        // after the write.
        Store("Vladce" + std::to_string(comboSign_->currentIndex() + 1), std::to_string(ruler + 1));
        store_.LoadRulers(engine_);
    });
    connect(comboDomy_, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { Store("PreferDum", std::to_string(i + 1)); });
    connect(comboDomyKruh_, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { Store("PreferDumKruh", std::to_string(i + 5)); });
    connect(sider, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        spinJaro_->setEnabled(on);
        emit RecomputeRequested();
    });
    // Writes only while the astrology page is the current tab, besides the usual filling check.
    connect(spinJaro_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (filling_ || pages_->currentIndex() != 1) return;
        Store("JarniBod", std::to_string(v));
        emit RecomputeRequested();
    });
    return page;
}

QWidget* TFrmNastavProgram::BuildDrawing() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Each entry gives the object name, the setting key and the default used by FillControls;
    // `details` is never read in this file.
    const struct {
        const char* name;
        const char* key;
        bool def;
        bool details;
    } boxes[] = {
        {"CheckBox3", "InfoText", true, false},         {"CheckBox4", "VnitrniKruh", true, false},
        {"CheckDekany", "KreslitDekany", false, false}, {"CheckBox5", "MysAspekt", true, false},
        {"CheckBox6", "AspektyAccu", true, false},      {"CheckBox7", "MysAspektOnly", true, false},
        {"CheckAspektSymbol", "AspektSymbol", true, false},
        {"CheckAspektSymbolMys", "AspektSymbolMys", true, false},
    };
    for (const auto& b : boxes) {
        QCheckBox* box = NewCheck(b.name, page);
        checks_[b.name] = box;
        box->setProperty("key", b.key);
        box->setProperty("default", b.def);
        const std::string key = b.key;
        // These two boxes depend on others (see ApplyDrawingRules) and are indented under them.
        const bool indent = std::string(b.name) == "CheckBox7" || std::string(b.name) == "CheckAspektSymbolMys";
        if (indent) {
            auto* row = new QHBoxLayout;
            row->addSpacing(20);
            row->addWidget(box);
            layout->addLayout(row);
        } else {
            layout->addWidget(box);
        }
        // ApplyDrawingRules runs after every write, so ticking off a box that another depends on
        // also clears and stores the dependent box before the redraw.
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            if (filling_) return;
            StoreBool(key, on);
            ApplyDrawingRules();
            emit RedrawRequested(false);
        });
    }
    label8_ = new QLabel(page);
    trackZoom_ = new QSlider(Qt::Horizontal, page);
    trackZoom_->setObjectName(QStringLiteral("TrackBar1"));
    // "ZoomObjektu" is stored as the raw slider value, 15 to 40.
    trackZoom_->setRange(15, 40);
    trackZoom_->setMaximumWidth(300);
    layout->addSpacing(8);
    layout->addWidget(label8_);
    layout->addWidget(trackZoom_);
    connect(trackZoom_, &QSlider::valueChanged, this, [this](int v) {
        if (filling_) return;
        Store("ZoomObjektu", std::to_string(v));
        emit RedrawRequested(true);
    });

    labelStyle_ = new QLabel(page);
    comboStyle_ = new QComboBox(page);
    comboStyle_->setObjectName(QStringLiteral("ComboStylKola"));
    // Two empty items whose texts SetCaptions sets. The row index is stored in "StylKola", and
    // FillControls reads 1 as the second row and anything else as the first.
    comboStyle_->addItems({QString(), QString()});
    auto* style = new QHBoxLayout;
    style->addWidget(labelStyle_);
    style->addWidget(comboStyle_);
    style->addStretch(1);
    layout->addSpacing(8);
    layout->addLayout(style);
    layout->addStretch(1);
    connect(comboStyle_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        Store("StylKola", std::to_string(i));
        emit WheelStyleChanged();
        emit RedrawRequested(true);
    });
    return page;
}

QWidget* TFrmNastavProgram::BuildColours() {
    auto* page = new QWidget;
    groupColour_ = new QGroupBox(page);
    groupColour_->setObjectName(QStringLiteral("RadioTyp"));
    auto* groups = new QHBoxLayout(groupColour_);
    for (int g = 0; g < 3; ++g) {
        radioGroup_[static_cast<std::size_t>(g)] = new QRadioButton(groupColour_);
        groups->addWidget(radioGroup_[static_cast<std::size_t>(g)]);
        // Switching the colour group refills the item list and selects its first row, which
        // through currentRowChanged repaints the swatches.
        connect(radioGroup_[static_cast<std::size_t>(g)], &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            FillColourItems();
            listItems_->setCurrentRow(0);
        });
    }
    listItems_ = new QListWidget(page);
    listItems_->setObjectName(QStringLiteral("ListBox1"));
    // ShowColourItem reads the current row itself, so the signal's row argument is not used.
    connect(listItems_, &QListWidget::currentRowChanged, this, [this] { ShowColourItem(); });

    label9_ = new QLabel(page);
    colorLine_ = MakeButton("ColorCary", page);
    colorLine_->setFixedSize(80, 28);
    label10_ = new QLabel(page);
    // Shown only for items that have a fill colour (ShowColourItem).
    colorFill_ = MakeButton("ColorPozadi", page);
    colorFill_->setFixedSize(80, 28);
    checkNoFill_ = NewCheck("CheckBox1", page);
    auto* swatches = new QGridLayout;
    swatches->addWidget(label9_, 0, 0);
    swatches->addWidget(colorLine_, 0, 1);
    swatches->addWidget(label10_, 1, 0);
    swatches->addWidget(colorFill_, 1, 1);
    swatches->addWidget(checkNoFill_, 2, 0, 1, 2);
    swatches->setRowStretch(3, 1);
    connect(colorLine_, &QPushButton::clicked, this, &TFrmNastavProgram::OnLineColour);
    connect(colorFill_, &QPushButton::clicked, this, &TFrmNastavProgram::OnFillColour);
    // Connected to `clicked` rather than `toggled`, so only a user click writes; ShowColourItem's
    // programmatic setChecked never reaches OnNoFill.
    connect(checkNoFill_, &QCheckBox::clicked, this, &TFrmNastavProgram::OnNoFill);

    label11_ = new QLabel(page);
    editScheme_ = new QLineEdit(page);
    editScheme_->setObjectName(QStringLiteral("Edit1"));
    buttonSaveScheme_ = MakeButton("Button2", page);
    label12_ = new QLabel(page);
    gridSchemes_ = new QListWidget(page);
    gridSchemes_->setObjectName(QStringLiteral("DBGrid1"));
    buttonLoadScheme_ = MakeButton("Button3", page);
    buttonDeleteScheme_ = MakeButton("Button4", page);
    connect(buttonSaveScheme_, &QPushButton::clicked, this, &TFrmNastavProgram::OnSaveScheme);
    connect(buttonLoadScheme_, &QPushButton::clicked, this, &TFrmNastavProgram::OnLoadScheme);
    connect(buttonDeleteScheme_, &QPushButton::clicked, this, &TFrmNastavProgram::OnDeleteScheme);
    // A double click loads the clicked scheme; the click has already made it the current item.
    connect(gridSchemes_, &QListWidget::itemDoubleClicked, this, [this] { OnLoadScheme(); });

    auto* schemes = new QVBoxLayout;
    schemes->addWidget(label11_);
    auto* save = new QHBoxLayout;
    save->addWidget(editScheme_, 1);
    save->addWidget(buttonSaveScheme_);
    schemes->addLayout(save);
    schemes->addWidget(label12_);
    schemes->addWidget(gridSchemes_, 1);
    auto* schemeButtons = new QHBoxLayout;
    schemeButtons->addWidget(buttonLoadScheme_);
    schemeButtons->addWidget(buttonDeleteScheme_);
    schemeButtons->addStretch(1);
    schemes->addLayout(schemeButtons);

    auto* middle = new QHBoxLayout;
    middle->addWidget(listItems_, 2);
    middle->addLayout(swatches, 1);
    middle->addLayout(schemes, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(groupColour_);
    layout->addLayout(middle, 1);
    return page;
}

QWidget* TFrmNastavProgram::BuildFonts() {
    auto* page = new QWidget;
    panel2_ = new QGroupBox(page);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QVBoxLayout(panel2_);
    // Buttons are numbered 1..kFonts as in the setting keys "Font1".. and are kept at index n - 1
    // in fontButtons_.
    for (int n = 1; n <= kFonts; ++n) {
        QPushButton* b = MakeButton(QStringLiteral("ButtText%1").arg(n), panel2_);
        b->setMinimumHeight(44);
        fontButtons_[static_cast<std::size_t>(n - 1)] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, n] { OnFont(n); });
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(panel2_);
    layout->addStretch(1);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Captions and filling

void TFrmNastavProgram::SetCaptions() {
    // Saves and restores `filling_` rather than clearing it, because the caller may already be
    // filling; while it is set, the rebuilds below write nothing.
    const bool wasFilling = filling_;
    filling_ = true;
    setWindowTitle(Phrase(1006));
    pages_->setTabText(0, Phrase(1511));
    pages_->setTabText(1, Phrase(398));
    pages_->setTabText(2, Phrase(1128));
    pages_->setTabText(3, Phrase(1437));
    pages_->setTabText(4, Phrase(1543));
    button1_->setText(Phrase(1029));
    buttonHelp_->setText(Phrase(1661));

    labelStat_->setText(QStringLiteral("Jazyk / Language:"));
    labelStyl_->setText(Phrase(1156) + ':');
    for (int i = 0; i < 6; ++i) listStyl_->item(i)->setText(Theme::ListName(i + 1));
    label3_->setText(QStringLiteral("(") + Phrase(1519) + QStringLiteral(")"));
    checkBackDay_->setText(Phrase(1121));
    checkMazat_->setText(Phrase(1520));
    label1_->setText(Phrase(1521));
    groupTabs_->setTitle(Phrase(1557));
    radioTabs_[0]->setText(Phrase(1558));
    radioTabs_[1]->setText(Phrase(1559));
    buttonVerze4_->setText(Phrase(1619));
    button5_->setText(Phrase(1657));

    Check("CheckBox8")->setText(Phrase(1180));
    Check("CheckBox2")->setText(Phrase(1181));
    Check("CheckDenNoc")->setText(Phrase(389));
    groupRulers_->setTitle(Phrase(390));
    labelSign_->setText(Phrase(132) + ':');
    labelRuler_->setText(Phrase(357) + ':');
    {
        // std::max(0, ...) turns the -1 of a still empty combo (the first call) into row 0. The
        // items are then rebuilt in the current language and the same rows reselected with both
        // combos' signals blocked.
        const int sign = std::max(0, comboSign_->currentIndex());
        const int ruler = std::max(0, comboRuler_->currentIndex());
        const QSignalBlocker a(comboSign_), b(comboRuler_);
        comboSign_->clear();
        for (int i = 0; i < 12; ++i) comboSign_->addItem(Phrase(858 + i));
        comboRuler_->clear();
        for (int i = 0; i < 10; ++i) comboRuler_->addItem(Phrase(833 + i));
        comboSign_->setCurrentIndex(sign);
        comboRuler_->setCurrentIndex(ruler);
    }
    groupOrientation_->setTitle(Phrase(391));
    radioOrientation_[0]->setText(Phrase(393));
    radioOrientation_[1]->setText(Phrase(392));
    groupHouses_->setTitle(Phrase(161));
    labelDomy_->setText(Phrase(1183));
    labelDomyKruh_->setText(Phrase(1184));
    {
        // Keeps both house choices across the rebuild of their items; the second list holds house
        // systems 5 to 16 only, which is why it starts at 906 + 4.
        const int domy = comboDomy_->currentIndex(), kruh = comboDomyKruh_->currentIndex();
        const QSignalBlocker a(comboDomy_), b(comboDomyKruh_);
        comboDomy_->clear();
        for (int i = 0; i < 16; ++i) comboDomy_->addItem(Phrase(906 + i));
        comboDomyKruh_->clear();
        for (int i = 4; i < 16; ++i) comboDomyKruh_->addItem(Phrase(906 + i));
        comboDomy_->setCurrentIndex(domy);
        comboDomyKruh_->setCurrentIndex(kruh);
    }
    Check("CheckSider")->setText(Phrase(533));
    label7_->setText(Phrase(1185));

    Check("CheckBox3")->setText(Phrase(1174));
    Check("CheckBox4")->setText(Phrase(1179));
    Check("CheckDekany")->setText(Phrase(1172));
    Check("CheckBox5")->setText(Phrase(1175));
    Check("CheckBox6")->setText(Phrase(1176));
    Check("CheckBox7")->setText(Phrase(1177));
    Check("CheckAspektSymbol")->setText(Phrase(1178));
    Check("CheckAspektSymbolMys")->setText(Phrase(1177));
    label8_->setText(Phrase(1173) + ':');
    labelStyle_->setText(Phrase(3700) + ':');
    comboStyle_->setItemText(0, Phrase(3701));
    comboStyle_->setItemText(1, Phrase(3702));

    groupColour_->setTitle(Phrase(1441) + ':');
    radioGroup_[0]->setText(Phrase(364));
    radioGroup_[1]->setText(Phrase(318));
    radioGroup_[2]->setText(Phrase(1170));
    label9_->setText(Phrase(1438) + ':');
    label10_->setText(Phrase(1439) + ':');
    checkNoFill_->setText(Phrase(1440));
    label11_->setText(Phrase(1449) + ':');
    buttonSaveScheme_->setText(Phrase(299));
    label12_->setText(Phrase(1450) + ':');
    buttonLoadScheme_->setText(Phrase(1451));
    buttonDeleteScheme_->setText(Phrase(1148));
    {
        // Rebuilding the items clears the row; it is put back, or row 0 when none was set, with
        // signals blocked so the swatches are not repainted here.
        const int row = listItems_->currentRow();
        FillColourItems();
        const QSignalBlocker block(listItems_);
        listItems_->setCurrentRow(std::max(0, row));
    }
    // The scheme names depend on the language, so they are listed again when the scheme file is
    // open.
    if (schemes_) FillSchemes();

    panel2_->setTitle(Phrase(1544) + ':');
    const int fontCaptions[kFonts] = {1545, 1546, 1547, 1548, 1549, 1550};
    for (int n = 0; n < kFonts; ++n) fontButtons_[static_cast<std::size_t>(n)]->setText(Phrase(fontCaptions[n]));
    filling_ = wasFilling;
}

void TFrmNastavProgram::Initialize() {
    // Reset on each showing; only a theme chosen during this showing brings up the message in
    // OnClose.
    themeChosen_ = false;
    // The scheme file is opened for each showing, because done() releases it.
    if (!schemes_) {
        try {
            schemes_ = std::make_unique<ColorSchemes>(store_.files().OpenColor());
        } catch (const DatabaseError&) {
            schemes_.reset();  // the schemes stay unavailable; every other page works
        }
    }
    FillControls();
    {
        // The page change is made with signals blocked, and OnPageChanged is called directly, so
        // the help page is set even when the tab was already 0 and no signal would come.
        const QSignalBlocker block(pages_);
        pages_->setCurrentIndex(0);
    }
    OnPageChanged(0);
    listStat_->setFocus(Qt::OtherFocusReason);
    {
        // The colour group is set without signals, so its handler does not run. FillColourItems,
        // the row choice and ShowColourItem are called in order below to fill the list and the
        // swatches once.
        const QSignalBlocker block(radioGroup_[0]);
        radioGroup_[0]->setChecked(true);
    }
    FillColourItems();
    listItems_->setCurrentRow(0);
    ShowColourItem();
    FillSchemes();
}

void TFrmNastavProgram::FillControls() {
    // Everything here only shows the stored values: no handler writes while filling.
    filling_ = true;
    const SettingsStore& s = store_.settings();
    // A blocker for every child widget stops all value signals while the controls are set. The
    // blockers are dropped before ApplyEnabling, and each restores the widget's earlier blocking
    // state.
    const QList<QWidget*> all = findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* w : all) blockers.push_back(std::make_unique<QSignalBlocker>(w));

    // A stored language outside 0..2 is clamped to a valid row.
    listStat_->setCurrentRow(std::clamp(s.GetInt("jazyk", 0), 0, 2));
    const int theme = s.GetInt("vzhled", 0);
    // A stored theme outside 1..6 leaves no row selected.
    listStyl_->setCurrentRow(theme >= 1 && theme <= 6 ? theme - 1 : -1);
    checkBackDay_->setChecked(s.GetBool("BackDay", false));
    checkMazat_->setChecked(s.GetBool("MazatZalohy", true));
    spinDays_->setValue(s.GetInt("MazatZalohyDny", 7));
    // Any stored "Page" other than "0" selects the second radio button.
    const bool side = s.GetString("Page", "0") != "0";
    radioTabs_[side ? 1 : 0]->setChecked(true);

    // Fills every box that BuildAstrology and BuildDrawing registered, from the key and default
    // stored on it as properties.
    for (auto& [name, box] : checks_)
        box->setChecked(s.GetBool(box->property("key").toString().toStdString(), box->property("default").toBool()));

    // Always opens on the first sign, so the ruler shown is the one stored for "Vladce1".
    comboSign_->setCurrentIndex(0);
    comboRuler_->setCurrentIndex(std::clamp(s.GetInt("Vladce1", 1), 1, 10) - 1);
    radioOrientation_[s.GetString("Orientace", "0") == "0" ? 0 : 1]->setChecked(true);
    comboDomy_->setCurrentIndex(std::clamp(s.GetInt("PreferDum", 1), 1, 16) - 1);
    comboDomyKruh_->setCurrentIndex(std::clamp(s.GetInt("PreferDumKruh", 5), 5, 16) - 5);
    spinJaro_->setValue(s.GetInt("JarniBod", 221));
    trackZoom_->setValue(std::clamp(s.GetInt("ZoomObjektu", 2), 15, 40));  // shown as 15 below 15
    comboStyle_->setCurrentIndex(s.GetInt("StylKola", 0) == 1 ? 1 : 0);
    trackOpacity_->setValue(std::clamp(s.GetInt("Transparent", 0), 0, 200));
    // Set here as well because the slider's valueChanged handler is blocked during filling.
    setWindowOpacity((255 - trackOpacity_->value()) / 255.0);
    ShowFontButtons();
    blockers.clear();
    ApplyEnabling();
    // The enabling rules of the drawing boxes only show here; a box they clear is not stored
    // until the user changes one of them.
    Check("CheckBox7")->setEnabled(Check("CheckBox5")->isChecked() && Check("CheckBox6")->isChecked());
    Check("CheckAspektSymbolMys")
        ->setEnabled(Check("CheckBox5")->isChecked() && Check("CheckAspektSymbol")->isChecked());
    filling_ = false;
}

void TFrmNastavProgram::ApplyEnabling() {
    // Deleting old backups only makes sense when backups are kept, and the day count only when
    // deleting is on.
    checkMazat_->setEnabled(checkBackDay_->isChecked());
    spinDays_->setEnabled(checkBackDay_->isChecked() && checkMazat_->isChecked());
    spinJaro_->setEnabled(Check("CheckSider")->isChecked());
}

void TFrmNastavProgram::ApplyDrawingRules() {
    // Disables a dependent box and, if it was ticked, clears it with its signals blocked and
    // writes false itself, because the blocked toggle handler would not.
    auto rule = [this](QCheckBox* box, bool enabled) {
        box->setEnabled(enabled);
        if (!enabled && box->isChecked()) {
            const QSignalBlocker block(box);
            box->setChecked(false);
            StoreBool(box->property("key").toString().toStdString(), false);
        }
    };
    // "CheckBox7" needs both "CheckBox5" and "CheckBox6"; "CheckAspektSymbolMys" needs "CheckBox5"
    // and "CheckAspektSymbol".
    rule(Check("CheckBox7"), Check("CheckBox5")->isChecked() && Check("CheckBox6")->isChecked());
    rule(Check("CheckAspektSymbolMys"), Check("CheckBox5")->isChecked() && Check("CheckAspektSymbol")->isChecked());
}

void TFrmNastavProgram::ShowFontButtons() {
    const SettingsSource& s = store_.settings();
    for (int n = 1; n <= kFonts; ++n) {
        const std::string key = "Font" + std::to_string(n);
        // An absent key falls back to this window's default for that button, e.g. button 2 uses
        // "24;0;0;0;0;0;".
        const FontSpec spec = ParseFontSpec(s.GetString(key, kFontDefaults[n - 1]));
        QFont font(QString::fromStdString(s.GetString(key + "Name", "Arial")));
        // The clamp to 6..48 pt applies only to the button's display; the unclamped size is kept
        // in the "fontSize" property.
        font.setPointSize(std::clamp(spec.size, 6, 48));
        font.setBold(spec.bold);
        font.setItalic(spec.italic);
        font.setUnderline(spec.underline);
        font.setStrikeOut(spec.strikeOut);
        QPushButton* b = ButtText(n);
        b->setFont(font);
        // The stored colour is kept on the button so OnFont can write it back unchanged; the font
        // dialog does not choose it.
        b->setProperty("fontColour", spec.colour);
        b->setProperty("fontSize", spec.size);
    }
}

void TFrmNastavProgram::OnPageChanged(int index) {
    SetHelpPage(kHelpFirstPage + index);
    // The help button is hidden on the fonts page (index 4).
    buttonHelp_->setVisible(index <= 3);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TFrmNastavProgram::Store(const std::string& key, const std::string& value) {
    // A database error is shown to the user and not rethrown, so the handler that called Store
    // goes on, e.g. still emits its redraw signal.
    try {
        store_.settings().SetString(key, value);
    } catch (const DatabaseError& e) {
        Tell(QString::fromUtf8(e.what()));
    }
}

void TFrmNastavProgram::StoreBool(const std::string& key, bool value) { Store(key, value ? "1" : "0"); }

void TFrmNastavProgram::OnLanguage(int row) {
    // Only the three rows of the language list are accepted; -1 from a cleared list is ignored.
    if (filling_ || row < 0 || row > 2) return;
    Store("jazyk", std::to_string(row));
    emit LanguageChosen(row);
    // The program sends the language change to every shown window; a window on its own (a
    // test) takes the captions here.
    SetCaptions();
}

void TFrmNastavProgram::OnStyle(int row) {
    if (filling_ || row < 0) return;
    // The theme is stored 1-based (row 0 is "1") and applied at once.
    Store("vzhled", std::to_string(row + 1));
    themeChosen_ = true;
    Theme::Apply(row + 1);
}

// Returns the index of the checked colour group radio button, or 0 when none is checked.
int TFrmNastavProgram::Group() const {
    for (int g = 0; g < 3; ++g)
        if (radioGroup_[static_cast<std::size_t>(g)]->isChecked()) return g;
    return 0;
}

void TFrmNastavProgram::FillColourItems() {
    const QSignalBlocker block(listItems_);
    listItems_->clear();
    const QString dash = QStringLiteral(" - ");
    switch (Group()) {
    case 0:
        // Group 0 has eleven entries. The position of each entry is the item number in its colour
        // keys, so inserting or reordering entries would point them at other stored colours.
        listItems_->addItems({Phrase(364), Phrase(132) + dash + Phrase(1442), Phrase(132) + dash + Phrase(1443),
                              Phrase(132) + dash + Phrase(1444), Phrase(132) + dash + Phrase(147), Phrase(161),
                              Phrase(1445),
                              Phrase(161) + dash + Phrase(1446) + ' ' + Phrase(517) + ' ' + Phrase(315),
                              Phrase(1448), Phrase(316) + QStringLiteral(" (R)"), Phrase(1453)});
        break;
    case 1:
        // Aspect kinds are numbered from 1, but the list rows from 0, so row 0 uses the keys of
        // item 0 for AspectKind(1).
        for (int k = 1; k <= kAspectKindCount; ++k)
            listItems_->addItem(Phrase(AspectKind(k).phrase) + QStringLiteral(" (") +
                                QString::number(AspectKind(k).Uhel) + QStringLiteral("°)"));
        break;
    default:
        // Group 2 lists thirty entries: ten phrases 833 to 842, ten more from the fixed list (with
        // 1086 in eighth place), then ten named entries. Their order fixes the item numbers in the
        // keys.
        for (int p = 833; p <= 842; ++p) listItems_->addItem(Phrase(p));
        for (int p : {843, 844, 845, 846, 847, 848, 849, 1086, 850, 851}) listItems_->addItem(Phrase(p));
        listItems_->addItems({QStringLiteral("Ceres"), QStringLiteral("Pallas"), QStringLiteral("Juno"),
                              QStringLiteral("Vesta"), QStringLiteral("Chiron"), Phrase(409) + dash + Phrase(157),
                              Phrase(857), Phrase(1447), Phrase(415) + dash + Phrase(157), Phrase(416)});
        break;
    }
}

void TFrmNastavProgram::ShowColourItem() {
    // With no current row, item 0 is shown.
    const int g = Group(), i = std::max(0, listItems_->currentRow());
    const SettingsSource& s = store_.settings();
    // The colours in effect: the stored ones, else the drawing's defaults.
    PaintSwatch(colorLine_, LineInEffect(s, g, i));
    const bool fill = HasFill(g, i);
    label10_->setVisible(fill);
    colorFill_->setVisible(fill);
    checkNoFill_->setVisible(HasFillSwitch(g, i));
    // The fill swatch is painted even when it is hidden, so SwatchColor always has a colour for
    // this item.
    PaintSwatch(colorFill_, FillInEffect(s, g, i));
    // Without a switch the fill counts as on. With one, the stored "BColorPoz" decides (default
    // on): the box is ticked when the fill is off, and the fill swatch is enabled only when it is
    // on.
    const bool on = !HasFillSwitch(g, i) || s.GetBool(ColourKey("BColorPoz", g, i), true);
    const QSignalBlocker block(checkNoFill_);
    checkNoFill_->setChecked(!on);
    colorFill_->setEnabled(on);
}

void TFrmNastavProgram::OnLineColour() {
    const int g = Group(), i = std::max(0, listItems_->currentRow());
    const QColor chosen = ChooseColor(SwatchColor(colorLine_), this);
    // An invalid colour means the dialog was cancelled; nothing is painted or stored.
    if (!chosen.isValid()) return;
    PaintSwatch(colorLine_, chosen);
    Store(ColourKey("BColorC", g, i), ChartPalette::ToText(chosen));
    emit RedrawRequested(false);
}

void TFrmNastavProgram::OnFillColour() {
    const int g = Group(), i = std::max(0, listItems_->currentRow());
    const QColor chosen = ChooseColor(SwatchColor(colorFill_), this);
    if (!chosen.isValid()) return;
    PaintSwatch(colorFill_, chosen);
    Store(ColourKey("BColorP", g, i), ChartPalette::ToText(chosen));
    emit RedrawRequested(false);
}

void TFrmNastavProgram::OnNoFill(bool ticked) {
    const int g = Group(), i = std::max(0, listItems_->currentRow());
    // The box means "no fill", so its tick is stored inverted in "BColorPoz": ticked writes "0".
    StoreBool(ColourKey("BColorPoz", g, i), !ticked);
    colorFill_->setEnabled(!ticked);
    // Turning the fill back on also writes the swatch's colour, so a default colour then becomes a
    // stored one.
    if (!ticked) Store(ColourKey("BColorP", g, i), ChartPalette::ToText(SwatchColor(colorFill_)));
    emit RedrawRequested(false);
}

// `select` is the id of the scheme to select after the reload. 0 keeps the current item's id, and
// an id that is not listed falls through to the first row; OnDeleteScheme passes -1.
void TFrmNastavProgram::FillSchemes(std::int64_t select) {
    const QSignalBlocker block(gridSchemes_);
    if (select == 0 && gridSchemes_->currentItem()) select = gridSchemes_->currentItem()->data(Qt::UserRole).toLongLong();
    gridSchemes_->clear();
    // Without the scheme file the list stays empty.
    if (!schemes_) return;
    const int language = UiContext::Language();
    try {
        for (const ColorScheme& scheme : schemes_->List(language)) {
            auto* item = new QListWidgetItem(QString::fromStdString(scheme.NameIn(language)), gridSchemes_);
            item->setData(Qt::UserRole, static_cast<qlonglong>(scheme.id));
            if (scheme.id == select) gridSchemes_->setCurrentItem(item);
        }
    } catch (const DatabaseError& e) {
        Tell(QString::fromUtf8(e.what()));
    }
    if (!gridSchemes_->currentItem() && gridSchemes_->count() > 0) gridSchemes_->setCurrentRow(0);
}

void TFrmNastavProgram::OnSaveScheme() {
    const QString name = editScheme_->text().trimmed();
    // An empty name only puts the focus in the name box.
    if (name.isEmpty()) {
        editScheme_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!schemes_) return;
    try {
        // A scheme of the same name in the current language, letter case aside (full Unicode
        // case folding: "ČERNÉ" is "černé"), is replaced.
        std::optional<std::int64_t> id;
        const int language = UiContext::Language();
        for (const ColorScheme& scheme : schemes_->List(language))
            if (QString::fromStdString(scheme.NameIn(language)).toCaseFolded() == name.toCaseFolded()) id = scheme.id;
        // The scheme gets every colour in effect (ColorsInEffect), stored or default, and the id
        // that Save returns is selected in the reloaded list.
        const std::int64_t saved = schemes_->Save(id, name.toStdString(), ColorsInEffect(store_.settings()));
        FillSchemes(saved);
    } catch (const DatabaseError& e) {
        Tell(QString::fromUtf8(e.what()));
    }
}

void TFrmNastavProgram::OnLoadScheme() {
    QListWidgetItem* item = gridSchemes_->currentItem();
    if (!schemes_ || !item) return;
    try {
        // The scheme's colours are written to the settings in one SetMany call; the swatches and
        // the redraw below follow even when the write failed and was reported.
        store_.settings().SetMany(schemes_->LoadableColors(item->data(Qt::UserRole).toLongLong()));
    } catch (const DatabaseError& e) {
        Tell(QString::fromUtf8(e.what()));
    }
    ShowColourItem();
    emit RedrawRequested(false);
    // Putting the loaded name in the name box means a later save under that name replaces this
    // scheme.
    editScheme_->setText(item->text());
}

void TFrmNastavProgram::OnDeleteScheme() {
    QListWidgetItem* item = gridSchemes_->currentItem();
    if (!schemes_ || !item) return;
    try {
        // A scheme is deleted only when at least two exist, so the file always keeps at least one;
        // otherwise the phrase 1452 message is shown.
        if (schemes_->Count() < 2) {
            Tell(Phrase(1452));
            return;
        }
        if (Ask(Phrase(12)) != TFrmDotaz::kYes) return;
        schemes_->Remove(item->data(Qt::UserRole).toLongLong());
    } catch (const DatabaseError& e) {
        Tell(QString::fromUtf8(e.what()));
    }
    // -1 matches no id, so after the reload the first scheme is selected.
    FillSchemes(-1);
}

void TFrmNastavProgram::OnFont(int n) {
    QPushButton* b = ButtText(n);
    QFont initial = b->font();
    // A cancelled dialog leaves the button and the settings as they were.
    const std::optional<QFont> chosen = ChooseFont(initial, this);
    if (!chosen) return;
    b->setFont(*chosen);
    const std::string key = "Font" + std::to_string(n);
    // The style flags and size come from the chosen font; the colour comes from the button's
    // "fontColour" property, which ShowFontButtons set from the stored value.
    Store(key, FontSpecText(*chosen, b->property("fontColour").toInt()).toStdString());
    // The family is stored under its own key ("Font1Name" for button 1) because the spec text does
    // not hold it.
    Store(key + "Name", chosen->family().toStdString());
}

void TFrmNastavProgram::OnImport() {
    // The import window runs modally on the stack; its DataImported signal is forwarded as this
    // window's own DataImported.
    TFrmVerze4 import(store_, this);
    connect(&import, &TFrmVerze4::DataImported, this, &TFrmNastavProgram::DataImported);
    import.exec();
}

void TFrmNastavProgram::OnClose() {
    // Shows the same note as label3_ when a theme was chosen during this showing.
    if (themeChosen_) Tell(Phrase(1519));
    accept();
}

void TFrmNastavProgram::done(int result) {
    // color.dbm is open only while the window is shown.
    schemes_.reset();
    DialogBase::done(result);
    // Emitted after the base class has finished closing.
    emit Closed();
}

}  // namespace orvelan
