/*
 * Builds the non-modal results window of a search: a bold heading, a grid over a TableModel and a
 * row with the export bar and a close button. The search fills the model, then calls ShowFound,
 * which either closes the window with a message or applies the hidden columns and shows it. A
 * click on a date cell reads a Julian day from a hidden column of the same row. If the workspace
 * still belongs to the searched person, it asks the workspace to move the transit to that moment.
 * The window's size is read from settings on creation and written back when it finishes.
 */
#include "gui/tables/TFrmTabulka.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "engine/ChartData.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/tables/ExportBar.h"
#include "gui/tables/TableModel.h"
#include "store/SettingsStore.h"

namespace orvelan {

TFrmTabulka::TFrmTabulka(int kind, int natalPersonId, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmTabulka", parent), kind_(kind), natalPersonId_(natalPersonId), access_(std::move(access)) {
    // Each search makes its own window. Closing it, including the empty-result close in ShowFound,
    // frees the window together with its model.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    SetHelpPage(27);
    model_ = new TableModel(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("LabelNadpis"));
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setModel(model_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The export bar gets lambdas, not values, so each export reads the model and heading as they
    // are at export time.
    export_ = new ExportBar(this, [this] { return model_; }, [this] { return heading_->text(); }, 1597);
    close_ = MakeButton("ButtonZavrit", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // The grid's click is routed through the public ClickCell, so calling ClickCell directly
    // behaves exactly like a user's click.
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { ClickCell(i.row(), i.column()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(grid_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(export_, 1);
    bottom->addWidget(close_);
    layout->addLayout(bottom);

    // The size is kept as strings. A missing or non-numeric value gives 0 from toInt, and the max
    // below raises it to 200; a saved "150" also becomes 200.
    const SettingsSource& s = UiContext::Settings();
    const int w = QString::fromStdString(s.GetString("TabWifth", "200")).toInt();
    const int h = QString::fromStdString(s.GetString("TabHeight", "600")).toInt();
    resize(std::max(200, w), std::max(200, h));
    // Called last because it sets texts on close_ and export_, which must already exist.
    SetCaptions();
}

void TFrmTabulka::SetCaptions() {
    setWindowTitle(Phrase(1394));
    close_->setText(Phrase(1029));
    export_->SetCaptions();
}

void TFrmTabulka::SetHeading(const QString& text) { heading_->setText(text); }

void TFrmTabulka::ApplyHiddenColumns() {
    for (int c = 0; c < model_->columnCount(); ++c) grid_->setColumnHidden(c, model_->IsHidden(c));
    grid_->resizeColumnsToContents();
    // For period results the first column keeps at least 200 pixels even when its contents are
    // narrower.
    if (kind_ == Period) grid_->setColumnWidth(0, std::max(200, grid_->columnWidth(0)));
}

bool TFrmTabulka::ShowFound(bool any, int nothingFound) {
    if (!any) {
        // Returning false tells the caller nothing was shown; after close() the window is on its
        // way to deletion.
        close();
        Tell(Phrase(nothingFound));
        return false;
    }
    ApplyHiddenColumns();
    show();
    raise();
    return true;
}

void TFrmTabulka::done(int result) {
    // The size is saved only when writable settings exist, and before the base class finishes the
    // dialog.
    if (SettingsStore* s = UiContext::WritableSettings()) {
        s->SetInt("TabWifth", width());
        s->SetInt("TabHeight", height());
    }
    DialogBase::done(result);
}

double TFrmTabulka::HiddenJd(const QString& text) {
    bool ok = false;
    // Empty or unparsable text leaves ok false and yields NaN, which ClickCell rejects with
    // isfinite. "2451545.500000" gives 2451545.5.
    const double v = text.trimmed().toDouble(&ok);  // QString::toDouble reads the C locale
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

// Six decimals of a day resolve about 0.09 seconds (1e-6 × 86400 s).
QString TFrmTabulka::HiddenText(double jd) { return QString::asprintf("%.6f", jd); }

void TFrmTabulka::ClickCell(int row, int column) {
    if (row < 0 || row >= model_->rowCount()) return;
    // Period rows keep their Julian days two columns to the right of the visible cell: column 1
    // reads column 3 and column 2 reads column 4. The move is allowed only while the current
    // workspace is the transit slot of the same natal person.
    if (kind_ == Period) {
        if (column != 1 && column != 2) return;
        const double jd = HiddenJd(model_->Text(row, column + 2));
        if (!std::isfinite(jd)) return;
        // An empty access function counts as a mismatch, so without it the click only shows the
        // message.
        const bool sameSlot = access_.currentSlot && access_.currentSlot() == slot::Tranz;
        const bool samePerson = access_.natalPersonId && access_.natalPersonId() == natalPersonId_;
        if (!sameSlot || !samePerson) {
            Tell(Phrase(1396));
            return;
        }
        if (access_.moveTransit) access_.moveTransit(jd, false);
        return;
    }
    // Other kinds react only to the first two columns. The hidden day is column 2, except for
    // house and sign stays, where start and end have their own days in columns 2 and 3. A start
    // shown only as a phrase has an empty hidden cell, so the click is ignored.
    if (column != 0 && column != 1) return;
    int hidden = 2;
    if (kind_ == House || kind_ == Sign) hidden = column == 0 ? 2 : 3;
    const double jd = HiddenJd(model_->Text(row, hidden));
    if (!std::isfinite(jd)) return;
    if (!access_.natalPersonId || access_.natalPersonId() != natalPersonId_) {
        Tell(Phrase(1398));
        return;
    }
    if (access_.moveTransit) access_.moveTransit(jd, true);
}

}  // namespace orvelan
