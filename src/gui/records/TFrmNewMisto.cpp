/*
 * Shows a modal dialog with a place's name, two coordinates and state as bold, mouse-selectable
 * labels, each under a caption, above three buttons. Each button ends exec() with one Choice
 * value. SetPlace fills the value labels, passing the two numbers through NumberText. SetCaptions
 * sets the title, captions and button texts from phrases, and Initialize puts the focus on the
 * close button.
 */
#include "gui/records/TFrmNewMisto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/UiContext.h"

namespace orvelan {

TFrmNewMisto::TFrmNewMisto(QWidget* parent) : DialogBase("FrmNewMisto", parent) {
    setModal(true);
    auto* form = new QFormLayout;
    // Pointers to the member pointers let one loop create each value label and store it in its
    // field. The names and captions_ entries share the same index.
    QLabel** values[] = {&valueNazev_, &valueSirka_, &valueDelka_, &valueStat_};
    const char* names[] = {"LabelNazev", "LabelSirka", "LabelDelka", "LabelStat"};
    for (int i = 0; i < 4; ++i) {
        captions_[i] = new QLabel(this);
        *values[i] = new QLabel(this);
        (*values[i])->setObjectName(QString::fromLatin1(names[i]));
        (*values[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = (*values[i])->font();
        bold.setBold(true);
        (*values[i])->setFont(bold);
        form->addRow(captions_[i], *values[i]);
    }
    buttonNove_ = MakeButton("ButtonNove", this);
    buttonPrepsat_ = MakeButton("ButtonPrepsat", this);
    buttonZavrit_ = MakeButton("ButtonZavrit", this);
    // Passing a Choice to done() makes exec() return it, so the caller learns which button was
    // pressed.
    connect(buttonNove_, &QPushButton::clicked, this, [this] { done(kSaveNew); });
    connect(buttonPrepsat_, &QPushButton::clicked, this, [this] { done(kOverwrite); });
    connect(buttonZavrit_, &QPushButton::clicked, this, [this] { done(kClose); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonNove_);
    buttons->addWidget(buttonPrepsat_);
    buttons->addStretch(1);
    buttons->addWidget(buttonZavrit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

QString TFrmNewMisto::NumberText(double value) {
    // -0.0 compares equal to 0.0, so it too shows "0" rather than "-0".
    if (value == 0.0) return QStringLiteral("0");
    // The shortest form keeps every digit needed: 14.4213567 prints whole, where the default six
    // significant digits would print 14.4214.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void TFrmNewMisto::SetPlace(const QString& nazev, double sirka, double delka, const QString& statNazev) {
    valueNazev_->setText(nazev);
    valueSirka_->setText(NumberText(sirka));
    valueDelka_->setText(NumberText(delka));
    valueStat_->setText(statNazev);
}

void TFrmNewMisto::SetCaptions() {
    setWindowTitle(Phrase(465));
    captions_[0]->setText(Phrase(431) + QStringLiteral(":"));
    captions_[1]->setText(Phrase(351) + QStringLiteral(":"));
    captions_[2]->setText(Phrase(350) + QStringLiteral(":"));
    captions_[3]->setText(Phrase(111) + QStringLiteral(":"));
    buttonNove_->setText(Phrase(1532));
    buttonPrepsat_->setText(Phrase(1533));
    buttonZavrit_->setText(Phrase(1534));
}

// Keyboard input starts on the button that drops the place rather than on one that writes it.
void TFrmNewMisto::Initialize() { buttonZavrit_->setFocus(Qt::OtherFocusReason); }

}  // namespace orvelan
