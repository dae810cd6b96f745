/*
 * Edits the orb table held in the engine state. A combo picks one of six blocks, and the grid
 * shows that block with group names along its first row and column. A cell edit is checked (a
 * whole number 0..12, empty meaning 0) and written at once into engine_.orbs at both (r,c) and
 * (c,r). Two sliders and a spin box hold three stored settings. Save writes those settings and the
 * table in one StoreWrite and emits Saved. Discard reloads the stored table, and every close
 * reloads it too, so unsaved edits end with the window. filling_ keeps OnCellChanged out while the
 * code itself sets cells.
 */
#include "gui/records/TFrmOrbis.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/EngineState.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/common/StoreWrite.h"
#include "store/DataStore.h"
#include "store/EngineTables.h"

namespace orvelan {

namespace {
// Matches the six entries SetCaptions puts in the combo; Block() clamps to it.
constexpr int kBlocks = 6;
// Largest orb a cell accepts, which also fits the uint8 cells of the table.
constexpr int kMaxOrb = 12;

// Three phrases a, b, c give "a, b, c".
QString Joined(std::initializer_list<QString> names) {
    QStringList list(names);
    return list.join(QStringLiteral(", "));
}

// Name of orb group 1..18 for the grid's first row and column.
QString GroupName(int group) {
    switch (group) {
    case 1: return Phrase(833);
    case 2: return Phrase(834);
    case 3: return Phrase(835);
    case 4: return Phrase(836);
    case 5: return Phrase(837);
    case 6: return Phrase(838);
    case 7: return Phrase(839);
    case 8: return Phrase(840);
    case 9: return Phrase(841);
    case 10: return Phrase(842);
    case 11: return Joined({Phrase(843), Phrase(844)});
    case 12: return Joined({Phrase(845), Phrase(846), Phrase(847), Phrase(848)});
    case 13: return Joined({Phrase(849), Phrase(1086)});
    case 14: return Joined({Phrase(850), Phrase(851)});
    case 15: return Phrase(161);
    case 16: return Phrase(409);
    case 17: return Phrase(415);
    case 18: return Phrase(416);
    // Group 0, the corner cell, and any number out of range get an empty name.
    default: return {};
    }
}

// With only ItemIsEnabled, heading cells can be neither selected nor edited.
QTableWidgetItem* FixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// 50 gives "50  %", with two spaces.
QString PercentText(int value) { return QString::number(value) + QStringLiteral("  %"); }
}  // namespace

TFrmOrbis::TFrmOrbis(DataStore& store, EngineState& engine, QWidget* parent)
    : DialogBase("FrmOrbis", parent), store_(store), engine_(engine) {
    setModal(true);
    SetHelpPage(14);
    SetGeometryKey(QStringLiteral("Orbis"), QRect(0, 0, 1100, 720));

    labelBlock_ = new QLabel(this);
    comboOrbis_ = new QComboBox(this);
    comboOrbis_->setObjectName(QStringLiteral("ComboOrbis"));
    comboOrbis_->setEditable(false);  // typing in the list is refused

    // One extra row and column hold the headings, so grid cell (r,c) maps straight to block[r][c].
    gridOrbis_ = new QTableWidget(kGroups + 1, kGroups + 1, this);
    gridOrbis_->setObjectName(QStringLiteral("GridOrbis"));
    gridOrbis_->horizontalHeader()->hide();
    gridOrbis_->verticalHeader()->hide();
    gridOrbis_->setColumnWidth(0, 150);
    gridOrbis_->setRowHeight(0, 40);
    gridOrbis_->setWordWrap(true);
    gridOrbis_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Starting widths only; SetCaptions widens the columns to fit their headings.
    for (int c = 1; c <= kGroups; ++c) gridOrbis_->setColumnWidth(c, 48);

    labelTracks_ = new QLabel(this);
    labelTrackPartner_ = new QLabel(this);
    labelTrackTranzit_ = new QLabel(this);
    trackPartner_ = new QSlider(Qt::Horizontal, this);
    trackPartner_->setObjectName(QStringLiteral("TrackBar1"));
    trackTranzit_ = new QSlider(Qt::Horizontal, this);
    trackTranzit_->setObjectName(QStringLiteral("TrackBar2"));
    for (QSlider* s : {trackPartner_, trackTranzit_}) {
        s->setRange(0, 100);
        s->setPageStep(10);
    }
    labelPartner_ = new QLabel(this);
    labelTranzit_ = new QLabel(this);
    labelSpin_ = new QLabel(this);
    spinDekl_ = new QSpinBox(this);
    spinDekl_->setObjectName(QStringLiteral("SpinEdit1"));
    spinDekl_->setRange(0, 7);
    labelUnit_ = new QLabel(this);

    button1_ = MakeButton("Button1", this);
    button2_ = MakeButton("Button2", this);
    button3_ = MakeButton("Button3", this);
    buttonHelp_ = MakeHelpButton();

    auto* top = new QHBoxLayout;
    top->addWidget(labelBlock_);
    top->addWidget(comboOrbis_);
    top->addStretch(1);

    auto* tracks = new QGridLayout;
    tracks->addWidget(labelTracks_, 0, 0, 1, 3);
    tracks->addWidget(labelTrackPartner_, 1, 0);
    tracks->addWidget(trackPartner_, 1, 1);
    tracks->addWidget(labelPartner_, 1, 2);
    tracks->addWidget(labelTrackTranzit_, 2, 0);
    tracks->addWidget(trackTranzit_, 2, 1);
    tracks->addWidget(labelTranzit_, 2, 2);
    tracks->setColumnStretch(1, 1);

    auto* spin = new QHBoxLayout;
    spin->addWidget(labelSpin_);
    spin->addWidget(spinDekl_);
    spin->addWidget(labelUnit_);
    spin->addStretch(1);

    auto* settings = new QHBoxLayout;
    settings->addLayout(tracks, 2);
    settings->addSpacing(30);
    settings->addLayout(spin, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonHelp_);
    buttons->addStretch(1);
    buttons->addWidget(button2_);
    buttons->addWidget(button3_);
    buttons->addWidget(button1_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gridOrbis_, 1);
    layout->addLayout(settings);
    layout->addLayout(buttons);

    // Edits are already in engine_.orbs, so switching blocks only redraws the grid and loses
    // nothing.
    connect(comboOrbis_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ShowBlock(); });
    // itemChanged also fires when the code sets text, which is why the handler checks filling_.
    connect(gridOrbis_, &QTableWidget::itemChanged, this, &TFrmOrbis::OnCellChanged);
    connect(trackPartner_, &QSlider::valueChanged, this, [this](int v) { labelPartner_->setText(PercentText(v)); });
    connect(trackTranzit_, &QSlider::valueChanged, this, [this](int v) { labelTranzit_->setText(PercentText(v)); });
    // Reject still goes through done(), which reloads the stored table and drops the edits.
    connect(button1_, &QPushButton::clicked, this, &QDialog::reject);
    connect(button2_, &QPushButton::clicked, this, [this] { Discard(); });
    // The result of Save is ignored here; on failure the window stays open with the edits.
    connect(button3_, &QPushButton::clicked, this, [this] { Save(); });

    // SetCaptions fills the combo first, while its signal is blocked, so ShowBlock has to be
    // called explicitly afterwards.
    SetCaptions();
    ReadSettings();
    ShowBlock();
}

void TFrmOrbis::SetCaptions() {
    setWindowTitle(Phrase(1130));
    labelBlock_->setText(Phrase(1365) + ':');
    labelTracks_->setText(Phrase(1367) + ':');
    labelTrackPartner_->setText(Phrase(422) + ':');
    labelTrackTranzit_->setText(Phrase(1102) + ':');
    labelSpin_->setText(Phrase(1368) + ':');
    labelUnit_->setText(Phrase(1369));
    button1_->setText(Phrase(1029));
    button2_->setText(Phrase(1233));
    button3_->setText(Phrase(299));
    buttonHelp_->setText(Phrase(1661));

    // Keeps the chosen block across a change of language. The first call sees -1 on the empty
    // combo and uses 0.
    const int keep = std::max(0, comboOrbis_->currentIndex());
    // Stops clear and addItems from calling ShowBlock while the list is half rebuilt.
    const QSignalBlocker block(comboOrbis_);
    comboOrbis_->clear();
    comboOrbis_->addItems({Phrase(987), Phrase(988), Phrase(989), Phrase(990), Phrase(991), Phrase(1366)});
    comboOrbis_->setCurrentIndex(keep);

    filling_ = true;
    gridOrbis_->setItem(0, 0, FixedItem(QString()));
    for (int g = 1; g <= kGroups; ++g) {
        gridOrbis_->setItem(0, g, FixedItem(GroupName(g)));
        gridOrbis_->setItem(g, 0, FixedItem(GroupName(g)));
    }
    filling_ = false;
    // The headings wrap within their columns; a column widens for its longest word and the
    // heading row grows for the most lines, so that no heading is cut.
    const QFontMetrics fm(gridOrbis_->font());
    // A heading whose longest word is 60 px wide gets a column of 68 px instead of 48.
    constexpr int kPadding = 8;
    int height = 40;
    for (int g = 1; g <= kGroups; ++g) {
        const QString name = GroupName(g);
        int width = 48;
        for (const QString& word : name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            width = std::max(width, fm.horizontalAdvance(word) + kPadding);
        gridOrbis_->setColumnWidth(g, width);
        // Measures the wrapped heading at the usable column width. Three lines of 15 px make the
        // row 53 px, above the 40 px minimum.
        const QRect text = fm.boundingRect(QRect(0, 0, width - kPadding, 1000), Qt::TextWordWrap, name);
        height = std::max(height, text.height() + kPadding);
    }
    gridOrbis_->setRowHeight(0, height);
}

void TFrmOrbis::ReadSettings() {
    const SettingsStore& s = store_.settings();
    // Clamping keeps out-of-range stored values inside the control ranges; the defaults are 50, 50
    // and 1.
    trackPartner_->setValue(std::clamp(s.GetInt("orbis_partner", 50), 0, 100));
    trackTranzit_->setValue(std::clamp(s.GetInt("orbis_tranzit", 50), 0, 100));
    spinDekl_->setValue(std::clamp(s.GetInt("DeklOrbis", 1), 0, 7));
    // Set directly, because setValue emits valueChanged only when the value actually changes, e.g.
    // a stored 0 on a slider already at 0.
    labelPartner_->setText(PercentText(trackPartner_->value()));
    labelTranzit_->setText(PercentText(trackTranzit_->value()));
}

// An empty combo returns -1, which becomes block 0, so the index into engine_.orbs.v is always
// valid.
int TFrmOrbis::Block() const { return std::clamp(comboOrbis_->currentIndex(), 0, kBlocks - 1); }

void TFrmOrbis::ShowBlock() {
    const auto& block = engine_.orbs.v[static_cast<std::size_t>(Block())];
    filling_ = true;
    // setItem replaces, and deletes, the previous item of each cell.
    for (int r = 1; r <= kGroups; ++r)
        for (int c = 1; c <= kGroups; ++c) {
            auto* item = new QTableWidgetItem(QString::number(block[r][c]));
            item->setTextAlignment(Qt::AlignCenter);
            gridOrbis_->setItem(r, c, item);
        }
    filling_ = false;
}

void TFrmOrbis::OnCellChanged(QTableWidgetItem* item) {
    if (filling_) return;
    const int r = item->row(), c = item->column();
    // Heading cells are never mapped to the table.
    if (r < 1 || c < 1) return;
    auto& block = engine_.orbs.v[static_cast<std::size_t>(Block())];
    const QString text = item->text().trimmed();
    int value = 0;
    // Empty text keeps value 0, so clearing a cell sets its orb to 0.
    if (!text.isEmpty()) {
        bool ok = false;
        value = text.toInt(&ok);
        // Text such as "13", "-1" or "2.5" is refused here.
        if (!ok || value < 0 || value > kMaxOrb) {
            // Not a whole orb of 0..12: said so, and the cell keeps its orb with the focus on it.
            filling_ = true;
            item->setText(QString::number(block[r][c]));
            filling_ = false;
            Tell(Phrase(3006));
            gridOrbis_->setCurrentItem(item);
            gridOrbis_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The table stays symmetric: the orb for (r,c) is always written to (c,r) as well.
    block[r][c] = static_cast<std::uint8_t>(value);
    block[c][r] = static_cast<std::uint8_t>(value);
    filling_ = true;
    // Rewrites the normalised number, e.g. " 07" becomes "7", and updates the mirror cell, all
    // under filling_ so no handler runs again.
    item->setText(QString::number(value));
    if (QTableWidgetItem* mirror = gridOrbis_->item(c, r)) mirror->setText(QString::number(value));
    filling_ = false;
}

bool TFrmOrbis::Save() {
    SettingsStore& s = store_.settings();
    // A failed write keeps the window open with the orbs as edited.
    if (!StoreWrite([&] {
            s.SetInt("DeklOrbis", spinDekl_->value());
            s.SetInt("orbis_partner", trackPartner_->value());
            s.SetInt("orbis_tranzit", trackTranzit_->value());
            store_.SaveOrbTable(engine_.orbs);
        }))
        return false;
    emit Saved();
    return true;
}

// Replaces the whole engine table, every block, with the one in the personal file.
void TFrmOrbis::ReloadTable() { engine_.orbs = EngineTables::LoadOrbTable(store_.files().personal()); }

void TFrmOrbis::Discard() {
    ReloadTable();
    ShowBlock();
}

// Shows the stored settings and the current block again.
void TFrmOrbis::Initialize() {
    ReadSettings();
    ShowBlock();
}

void TFrmOrbis::done(int result) {
    // Closing without saving leaves the stored table in force; after a save they are equal.
    ReloadTable();
    QDialog::done(result);
}

}  // namespace orvelan
