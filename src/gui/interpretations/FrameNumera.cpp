/*
 * Builds a framed panel with a centred caption label above a large, bold, centred value label, and
 * sets both labels' texts. The value label gets the layout's stretch, so it takes the extra
 * height.
 */
#include "gui/interpretations/FrameNumera.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvelan {

TFrame1::TFrame1(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(96, 76);
    labelNadpis_ = new QLabel(this);
    labelNadpis_->setObjectName(QStringLiteral("LabelNadpis"));
    labelNadpis_->setAlignment(Qt::AlignCenter);
    labelPocet_ = new QLabel(this);
    labelPocet_->setObjectName(QStringLiteral("LabelPocet"));
    labelPocet_->setAlignment(Qt::AlignCenter);
    QFont big = labelPocet_->font();
    // The value's font keeps the label's default family and is changed only in size and weight.
    big.setPointSize(22);
    big.setBold(true);
    labelPocet_->setFont(big);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(labelNadpis_);
    layout->addWidget(labelPocet_, 1);
}

void TFrame1::SetCaption(const QString& text) { labelNadpis_->setText(text); }
void TFrame1::SetValue(const QString& text) { labelPocet_->setText(text); }

}  // namespace orvelan
