/*
 * Builds a row of four export buttons plus the open-after-saving box, with each button calling the
 * shared run lambda with its format. The model and heading come from the stored functions at click
 * time, so the export follows what the window shows at that moment. A null model makes the click
 * do nothing.
 */
#include "gui/tables/ExportBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "gui/common/DialogBase.h"
#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"

namespace orvelan {

ExportBar::ExportBar(QWidget* parent, std::function<const QAbstractItemModel*()> model,
                     std::function<QString()> heading, int footerPhrase)
    : QWidget(parent), model_(std::move(model)), heading_(std::move(heading)), footerPhrase_(footerPhrase) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pdf_ = MakeButton("ButtonPDF", this);
    xlsx_ = MakeButton("ButtonXLS", this);
    html_ = MakeButton("ButtonHTML", this);
    print_ = MakeButton("ButtonPrint", this);
    open_ = TableExport::MakeOpenDocumentBox(this);
    for (QWidget* w : {static_cast<QWidget*>(pdf_), static_cast<QWidget*>(xlsx_), static_cast<QWidget*>(html_),
                       static_cast<QWidget*>(print_), static_cast<QWidget*>(open_)})
        layout->addWidget(w);
    layout->addStretch(1);
    auto run = [this](TableExport::Format f) {
        const QAbstractItemModel* m = model_();
        if (!m) return;
        // A footer phrase of 0 means no footer: an empty string is passed instead of looking up
        // phrase 0.
        TableExport::Run(window(), f, *m, heading_(), footerPhrase_ ? Phrase(footerPhrase_) : QString());
    };
    connect(pdf_, &QPushButton::clicked, this, [run] { run(TableExport::Format::Pdf); });
    connect(xlsx_, &QPushButton::clicked, this, [run] { run(TableExport::Format::Xlsx); });
    connect(html_, &QPushButton::clicked, this, [run] { run(TableExport::Format::Html); });
    connect(print_, &QPushButton::clicked, this, [run] { run(TableExport::Format::Print); });
    SetCaptions();
}

void ExportBar::SetCaptions() {
    // The formats go by their own names.
    pdf_->setText(QStringLiteral("PDF"));
    xlsx_->setText(QStringLiteral("XLSX"));
    html_->setText(QStringLiteral("HTML"));
    print_->setText(Phrase(300));
    open_->setText(Phrase(1133));
    // The tick is reloaded from the OpenDok setting, defaulting to on, on every caption refresh.
    open_->setChecked(UiContext::Settings().GetBool("OpenDok", true));
}

}  // namespace orvelan
