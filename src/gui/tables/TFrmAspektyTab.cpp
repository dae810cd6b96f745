#include "gui/tables/TFrmAspektyTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/AspectKinds.h"
#include "engine/Aspects.h"
#include "engine/ChartValidity.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Parallels.h"
#include "engine/TimeBase.h"
#include "gui/common/UiContext.h"
#include "gui/tables/ExportBar.h"
#include "gui/tables/TableModel.h"
#include "gui/tables/TableTexts.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {

void Store(const char* key, bool on) {
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetString(key, on ? "1" : "0");
}
bool Setting(const char* key) { return UiContext::Settings().GetString(key, "0") == "1"; }

QGroupBox* RadioGroup(const char* name, QRadioButton*& first, QRadioButton*& second, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    first = new QRadioButton(box);
    second = new QRadioButton(box);
    auto* l = new QHBoxLayout(box);
    l->addWidget(first);
    l->addWidget(second);
    return box;
}

QTableView* MakeGrid(TableModel* model, QWidget* parent) {
    auto* g = new QTableView(parent);
    g->setObjectName(QStringLiteral("Grid"));
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

}  // namespace

TFrmAspektyTab::TFrmAspektyTab(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmAspektyTab", parent), engine_(engine), access_(std::move(access)) {
    setModal(false);
    SetHelpPage(22);
    SetGeometryKey(QStringLiteral("FrmAspektyTab"), QRect(QPoint(), QSize(1100, 650)));
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    QGroupBox* objects = RadioGroup("RadioObjekty", objShown_, objAll_, this);
    QGroupBox* aspects = RadioGroup("RadioAspekty", aspShown_, aspAll_, this);
    checkLegend_ = new QCheckBox(this);
    checkLegend_->setObjectName(QStringLiteral("CheckLegenda"));
    legend_ = new QListWidget(this);
    legend_->setObjectName(QStringLiteral("Legenda"));
    legend_->setFixedWidth(210);
    model_ = new TableModel(this);
    grid_ = MakeGrid(model_, this);
    export_ = new ExportBar(this, [this] { return model_; }, [this] { return heading_->text(); }, 0);
    close_ = MakeButton("ButtonZavrit", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    for (QRadioButton* r : {objShown_, objAll_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("UkazAObjekt", objAll_->isChecked()); Build(); });
    for (QRadioButton* r : {aspShown_, aspAll_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("UkazAAspekt", aspAll_->isChecked()); Build(); });
    connect(checkLegend_, &QCheckBox::clicked, this, [this](bool on) {
        if (SettingsStore* s = UiContext::WritableSettings()) s->SetBool("LegendaAspekt", on);
        legend_->setVisible(on);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    auto* top = new QHBoxLayout;
    top->addWidget(objects);
    top->addWidget(aspects);
    top->addWidget(checkLegend_);
    top->addStretch(1);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addWidget(legend_);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(export_, 1);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

void TFrmAspektyTab::ShowFor(int slot) {
    slot_ = slot;
    if (isVisible()) close();
    show();
    raise();
}

void TFrmAspektyTab::SetCaptions() {
    setWindowTitle(Phrase(318));
    findChild<QGroupBox*>(QStringLiteral("RadioObjekty"))->setTitle(Phrase(1588));
    findChild<QGroupBox*>(QStringLiteral("RadioAspekty"))->setTitle(Phrase(403));
    for (QRadioButton* r : {objShown_, aspShown_}) r->setText(Phrase(1589));
    for (QRadioButton* r : {objAll_, aspAll_}) r->setText(Phrase(306));
    checkLegend_->setText(Phrase(651));
    close_->setText(Phrase(1029));
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    export_->SetCaptions();
    legend_->clear();
    for (int k = 1; k <= kAspectKindCount; ++k)
        legend_->addItem(QString::fromLatin1(AspectKind(k).Zkratka) + QLatin1Char('=') +
                         QString::fromStdString(AspectName(UiContext::Phrases(), k)) + QStringLiteral(" (") +
                         QString::number(AspectKind(k).Uhel) + QStringLiteral("°)"));
}

void TFrmAspektyTab::Initialize() {
    objAll_->setChecked(Setting("UkazAObjekt"));
    objShown_->setChecked(!Setting("UkazAObjekt"));
    aspAll_->setChecked(Setting("UkazAAspekt"));
    aspShown_->setChecked(!Setting("UkazAAspekt"));
    const bool legend = UiContext::Settings().GetBool("LegendaAspekt", true);
    checkLegend_->setChecked(legend);
    legend_->setVisible(legend);
    Build();
}

std::vector<int> TFrmAspektyTab::Chosen(int slot) const {
    std::vector<int> list;
    const ChartValidity v = ValidityOf(engine_, slot);
    const bool all = objAll_->isChecked();
    for (int o = 1; o <= obj::Count; ++o) {
        if (all) {
            if (v.AspectsObject(o) && IsSet(engine_.chart[static_cast<size_t>(slot)].pl[static_cast<size_t>(o)].delka))
                list.push_back(o);
        } else if (access_.placed && access_.placed(slot, o)) {
            list.push_back(o);
        }
    }
    return list;
}

int TFrmAspektyTab::RowObject(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : 0;
}
int TFrmAspektyTab::ColumnObject(int column) const {
    return column >= 1 && column <= static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column - 1)] : 0;
}

void TFrmAspektyTab::Build() {
    heading_->setText(CrossHeading(engine_, slot_));
    const bool cross = IsCrossAspectSlot(slot_);
    if (cross) {
        rows_ = Chosen(slot_);
        columns_ = Chosen(slot::Nat);
    } else {
        columns_ = Chosen(slot_);
        rows_.clear();
        for (int o : columns_)
            if (o <= obj::LastStar) rows_.push_back(o);
    }
    QStringList captions{QString()};
    for (int o : columns_) captions << ObjectName(engine_, o);
    model_->Reset(captions);
    const AspectGrid& grid = engine_.chart[static_cast<size_t>(slot_)].aspects;
    const std::string& mask = engine_.masks[static_cast<size_t>(6 + std::min(slot_, 5))];
    const bool allKinds = aspAll_->isChecked();
    const bool motionShown = slot_ == slot::Ted || slot_ == slot::Nat || slot_ == slot::Tranz;
    for (int r : rows_) {
        QStringList cells{ObjectName(engine_, r)};
        for (int c : columns_) {
            // Own aspects hold both cells; cross aspects the natal object in the row index.
            const int gi = cross ? c : r, gj = cross ? r : c;
            const AspectCell& cell = grid.at(gi, gj);
            const int k = cell.kind;
            if (k == 0 || (!allKinds && k - 1 < static_cast<int>(mask.size()) && mask[static_cast<size_t>(k - 1)] == '0')) {
                cells << QString();
                continue;
            }
            QString text = QString::fromStdString(AspectName(UiContext::Phrases(), k)) + QStringLiteral(" (orb ") +
                           QString::fromStdString(FormatAngle(cell.deviation));
            // The motion as the applying/separating test left it; nothing where the pair is
            // not examined.
            if (motionShown) {
                const int motion = AspectMotion(grid, cross, gi, gj);
                if (motion >= 0) text += motion ? QStringLiteral(", S") : QStringLiteral(", A");
            }
            cells << text + QLatin1Char(')');
        }
        model_->AddRow(cells);
    }
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(0, 150);
}

// ---------------------------------------------------------------------------------------------

int TFrmParalel::ObjectRange(int year) {
    if (year >= 1900 && year <= 2100) return 36;
    if (year >= 1800 && year <= 2100) return 10;
    return 9;
}

TFrmParalel::TFrmParalel(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmParalel", parent), engine_(engine), access_(std::move(access)) {
    setModal(false);
    SetHelpPage(23);
    SetGeometryKey(QStringLiteral("FrmParalel"), QRect(QPoint(), QSize(1000, 600)));
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    QGroupBox* objects = RadioGroup("RadioObjekty", objShown_, objAll_, this);
    QGroupBox* source = RadioGroup("RadioZdroj", latitude_, declination_, this);
    checkLegend_ = new QCheckBox(this);
    legend_ = new QListWidget(this);
    legend_->setFixedWidth(210);
    model_ = new TableModel(this);
    grid_ = MakeGrid(model_, this);
    export_ = new ExportBar(this, [this] { return model_; }, [this] { return heading_->text(); }, 1597);
    close_ = MakeButton("ButtonZavrit", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    for (QRadioButton* r : {objShown_, objAll_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("ParalelObjekt", objAll_->isChecked()); Build(); });
    for (QRadioButton* r : {latitude_, declination_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("ParalelAspekt", declination_->isChecked()); Build(); });
    connect(checkLegend_, &QCheckBox::clicked, this, [this](bool on) {
        if (SettingsStore* s = UiContext::WritableSettings()) s->SetBool("LegendaAspekt", on);
        legend_->setVisible(on);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    auto* top = new QHBoxLayout;
    top->addWidget(objects);
    top->addWidget(source);
    top->addWidget(checkLegend_);
    top->addStretch(1);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addWidget(legend_);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(export_, 1);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

void TFrmParalel::ShowFor(int slot) {
    slot_ = slot;
    if (isVisible()) close();
    show();
    raise();
}

void TFrmParalel::SetCaptions() {
    setWindowTitle(Phrase(427));
    findChild<QGroupBox*>(QStringLiteral("RadioObjekty"))->setTitle(Phrase(1588));
    findChild<QGroupBox*>(QStringLiteral("RadioZdroj"))->setTitle(Phrase(403));
    objShown_->setText(Phrase(1589));
    objAll_->setText(Phrase(306));
    latitude_->setText(Phrase(320));
    declination_->setText(Phrase(321));
    checkLegend_->setText(Phrase(651));
    close_->setText(Phrase(1029));
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    export_->SetCaptions();
    legend_->clear();
    for (int k = 1; k <= kParallelKindCount; ++k)
        legend_->addItem(QString::fromLatin1(ParallelKind(k).Zkratka) + QLatin1Char('=') +
                         QString::fromStdString(ParallelName(UiContext::Phrases(), k)));
}

void TFrmParalel::Initialize() {
    objAll_->setChecked(Setting("ParalelObjekt"));
    objShown_->setChecked(!Setting("ParalelObjekt"));
    declination_->setChecked(Setting("ParalelAspekt"));
    latitude_->setChecked(!Setting("ParalelAspekt"));
    const bool legend = UiContext::Settings().GetBool("LegendaAspekt", true);
    checkLegend_->setChecked(legend);
    legend_->setVisible(legend);
    Build();
}

void TFrmParalel::Build() {
    heading_->setText(CrossHeading(engine_, slot_));
    const bool cross = IsCrossAspectSlot(slot_);
    auto chosen = [&](int slot) {
        std::vector<int> list;
        const int n = ObjectRange(CivilYear(engine_.input[static_cast<size_t>(slot)].DatumCas));
        for (int o = 1; o <= n; ++o)
            if (objAll_->isChecked() || (access_.placed && access_.placed(slot, o))) list.push_back(o);
        return list;
    };
    const std::vector<int> rows = chosen(slot_);
    const std::vector<int> columns = cross ? chosen(slot::Nat) : rows;
    QStringList captions{QString()};
    for (int o : columns) captions << ObjectName(engine_, o);
    model_->Reset(captions);
    const ChartData& chart = engine_.chart[static_cast<size_t>(slot_)];
    const ParallelGrid& grid = declination_->isChecked() ? chart.declinationParallels : chart.latitudeParallels;
    const QString orb = Phrase(127).left(3);
    for (int r : rows) {
        QStringList cells{ObjectName(engine_, r)};
        for (int c : columns) {
            // Two-chart tables hold the natal object first.
            const ParallelCell& cell = cross ? grid.at(c, r) : grid.at(r, c);
            cells << (cell.kind ? QString::fromLatin1(ParallelKind(cell.kind).Zkratka) + QStringLiteral(" (") + orb +
                                      QStringLiteral(": ") + QString::fromStdString(FormatAngle(cell.difference)) +
                                      QLatin1Char(')')
                                : QString());
        }
        model_->AddRow(cells);
    }
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(0, 150);
}

}  // namespace orvelan
