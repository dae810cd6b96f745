/*
 * Shows the natal person's firdaria periods as a table, marks the first row of each major period,
 * selects the row holding the present moment and exports the table. Compute takes the birth sect
 * from FirdariaSect, asks FirdariaPeriods for the rows with the CheckUzly state, and refills the
 * model. It keeps the sect in dayBirth_, which the box's handler reads. The box's state is stored
 * in the settings and read back in Initialize.
 */
#include "gui/tools/TFrmFirdaria.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/Firdaria.h"
#include "engine/Format.h"
#include "engine/TimeBase.h"
#include "gui/common/CivilTime.h"
#include "gui/common/Clock.h"
#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"
#include "gui/common/WorkspaceLink.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/tools/ToolText.h"
#include "store/SettingsStore.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 65;

// The marker of a major period's first row: a yellow circle with a light-blue outline.
QIcon PeriodMarker() {
    // The 11-pixel circle is inset by 1.5, so its 2-pixel outline, reaching one pixel to either
    // side, stays inside the 14-pixel image (0.5 to 13.5).
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(166, 202, 240), 2));
    p.setBrush(Qt::yellow);
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return QIcon(pm);
}
}  // namespace

TFrmFirdaria::TFrmFirdaria(WorkspaceLink& link, QWidget* parent) : DialogBase("FrmFirdaria", parent), link_(link) {
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Firdaria"), QRect(0, 0, 560, 640));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    checkUzly_ = new QCheckBox(this);
    checkUzly_->setObjectName(QStringLiteral("CheckUzly"));
    layout->addWidget(checkUzly_);
    // Four columns: marker, age, start and ruler. The header texts come from SetCaptions, and the
    // first is empty over the marker.
    model_ = new QStandardItemModel(0, 4, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setModel(model_);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_, 1);
    auto* bottom = new QHBoxLayout;
    auto* pdf = MakeButton("ButtonPDF", this);
    pdf->setText(QStringLiteral("PDF"));
    auto* xls = MakeButton("ButtonXLS", this);
    xls->setText(QStringLiteral("XLSX"));
    auto* html = MakeButton("ButtonHTML", this);
    html->setText(QStringLiteral("HTML"));
    // These numbers index the format table in Export: 0 is PDF, 1 is XLSX and 2 is HTML.
    connect(pdf, &QPushButton::clicked, this, [this] { Export(0); });
    connect(xls, &QPushButton::clicked, this, [this] { Export(1); });
    connect(html, &QPushButton::clicked, this, [this] { Export(2); });
    checkOpen_ = TableExport::MakeOpenDocumentBox(this);
    for (QWidget* w : {static_cast<QWidget*>(pdf), static_cast<QWidget*>(xls), static_cast<QWidget*>(html),
                       static_cast<QWidget*>(checkOpen_)})
        bottom->addWidget(w);
    bottom->addStretch(1);
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close_);
    bottom->addWidget(MakeHelpButton());
    layout->addLayout(bottom);

    // clicked comes only from the user, not from setChecked in Initialize. The choice is stored
    // whenever settings are writable, but the table is recomputed at once only for a night birth,
    // by the sect the last Compute found.
    connect(checkUzly_, &QCheckBox::clicked, this, [this](bool on) {
        if (auto* s = UiContext::WritableSettings()) s->SetBool("FirUzly", on);
        if (!dayBirth_) Compute();
    });
}

void TFrmFirdaria::SetCaptions() {
    setWindowTitle(Phrase(1669));
    if (auto* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    checkUzly_->setText(Phrase(1670));
    model_->setHorizontalHeaderLabels({QString(), Phrase(1491), Phrase(1672), Phrase(1671)});
    close_->setText(Phrase(1029));
}

void TFrmFirdaria::Initialize() {
    // The box is checked when nothing is stored yet.
    checkUzly_->setChecked(UiContext::Settings().GetBool("FirUzly", true));
    Compute();
}

void TFrmFirdaria::Compute() {
    const Clovek& natal = link_.Input(slot::Nat);
    // The sect depends on whether the birth time is known, the moment, the zone and the
    // birthplace's latitude and longitude.
    const BirthSect sect = FirdariaSect(!natal.CasNeznamy, natal.DatumCas, natal.Zona, natal.MistoSirka, natal.MistoDelka);
    dayBirth_ = sect.day;
    const auto rows = FirdariaPeriods(natal.DatumCas, sect.day, checkUzly_->isChecked());
    heading_->setText(QString::fromStdString(natal.Jmeno) + QStringLiteral(", ") + CivilText(natal.DatumCas, true) +
                      QStringLiteral(" (UT") + QString::fromStdString(FormatZoneOffset(natal.Zona)) + QStringLiteral(")"));
    // Only the rows are removed; the header labels stay.
    model_->removeRows(0, model_->rowCount());
    const QLocale locale = ToolLocale();
    const QIcon marker = PeriodMarker();
    auto name = [this](int o) { return ObjectNames::Name(link_.Engine(), UiContext::Phrases(), o); };
    std::vector<double> startsUT;
    for (const FirdariaRow& r : rows) {
        QList<QStandardItem*> items;
        auto* mark = new QStandardItem;
        if (r.periodStart) mark->setIcon(marker);
        items << mark;
        auto* age = new QStandardItem(locale.toString(r.age, 'f', 2));
        // The numeric age is kept under kNumberRole beside the locale-formatted text.
        age->setData(r.age, TableExport::kNumberRole);
        age->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        items << age;
        items << new QStandardItem(CivilText(r.start, true));
        // A zero sub-ruler makes the row show the ruler alone.
        items << new QStandardItem(r.subRuler ? name(r.ruler) + QStringLiteral(" / ") + name(r.subRuler) : name(r.ruler));
        model_->appendRow(items);
        // The rows are local clock times of the birthplace: compared in Universal Time.
        startsUT.push_back(JulianDayFromCivil(r.start, link_.Zones().ZoneOffset(natal.stat, r.start)));
    }
    grid_->resizeColumnsToContents();
    // The present moment is taken in UTC and converted with zone 0, so it compares directly with
    // the UT starts.
    const double nowUT = JulianDayFromCivil(CivilTime::FromDateTime(Clock::Instance().Now().toUTC()), 0.0);
    // A negative result leaves nothing selected.
    const int current = CurrentFirdariaRow(startsUT, nowUT);
    if (current >= 0) {
        // The age cell of the current row is selected and scrolled to the middle of the view.
        grid_->setCurrentIndex(model_->index(current, 1));
        grid_->scrollTo(model_->index(current, 1), QAbstractItemView::PositionAtCenter);
    }
}

void TFrmFirdaria::Export(int format) {
    // Static, so it is built once; its order matches the PDF, XLSX and HTML buttons.
    static const TableExport::Format kFormats[] = {TableExport::Format::Pdf, TableExport::Format::Xlsx,
                                                   TableExport::Format::Html};
    // The heading text and phrase 1597 are passed along with the model.
    TableExport::Run(this, kFormats[format], *model_, heading_->text(), Phrase(1597));
}

}  // namespace orvelan
