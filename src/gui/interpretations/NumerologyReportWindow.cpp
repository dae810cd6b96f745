/*
 * Shows a numerology report in a rich-text view, built once when the window is made from texts
 * read from the store. A second button opens the numerology text editor as a modal dialog. The
 * window deletes itself when closed.
 */
#include "gui/interpretations/NumerologyReportWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/common/UiContext.h"
#include "gui/interpretations/TFrmVykladyNumera.h"
#include "store/DataStore.h"
#include "store/NumerologyTexts.h"

namespace orvelan {

NumerologyReportWindow::NumerologyReportWindow(DataStore& store, NumerologyReportInput input, QWidget* parent)
    : DialogBase("FrmTexty", parent), store_(store), input_(std::move(input)) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetGeometryKey(QStringLiteral("Texty"), QRect(0, 0, 700, 640));
    rtf1_ = new QTextEdit(this);
    rtf1_->setObjectName(QStringLiteral("RTF1"));
    buttonEdit_ = MakeButton("Button2", this);
    buttonClose_ = MakeButton("ButtonZavrit", this);
    // The editor is a local modal dialog; the report is not rebuilt after it closes.
    connect(buttonEdit_, &QPushButton::clicked, this, [this] {
        TFrmVykladyNumera editor(store_, this);
        editor.exec();
    });
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonEdit_);
    buttons->addStretch(1);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtf1_, 1);
    layout->addLayout(buttons);
    Build();
}

void NumerologyReportWindow::SetCaptions() {
    setWindowTitle(Phrase(326));
    buttonEdit_->setText(Phrase(1584));
    buttonClose_->setText(Phrase(1029));
}

void NumerologyReportWindow::Build() {
    // Texts are read afresh from the store's text file on each call.
    const NumerologyTexts texts(store_.files().texty(), store_.columns());
    BuildNumerologyReport(*rtf1_->document(), input_, texts);
}

}  // namespace orvelan
