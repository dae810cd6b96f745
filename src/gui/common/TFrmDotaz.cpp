/*
 * Builds and shows the program's single message dialog. Instance creates it the first time it is
 * needed, under the main window. Before each showing, showEvent fills it through Arrange from the
 * static Text and Mode. The Yes, No and OK buttons, Escape and the frame's close box each end
 * exec() with kYes, kNo or kNone. Text and Mode are read only when the dialog is shown and nothing
 * here resets them, so a caller must set both before calling exec().
 */
#include "gui/common/TFrmDotaz.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/common/UiContext.h"

namespace orvelan {

// These are program-wide inputs for the next showing. Text is read only by Arrange. Mode is read
// by Arrange, showEvent and keyPressEvent.
QString TFrmDotaz::Text;
int TFrmDotaz::Mode = TFrmDotaz::kNotice;

// QPointer becomes null when the dialog is destroyed, for example together with its parent main
// window. The next call then builds a fresh dialog instead of returning a dangling reference.
TFrmDotaz& TFrmDotaz::Instance() {
    static QPointer<TFrmDotaz> dialog;
    if (!dialog) dialog = new TFrmDotaz(UiContext::MainWindow());
    return *dialog;
}

TFrmDotaz::TFrmDotaz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDotaz"));
    setModal(true);
    setFixedSize(350, 199);

    memo1_ = new QTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setReadOnly(true);
    memo1_->setFocusPolicy(Qt::NoFocus);
    QFont bold = memo1_->font();
    bold.setBold(true);
    memo1_->setFont(bold);

    buttAno_ = new QPushButton(this);
    buttAno_->setObjectName(QStringLiteral("ButtAno"));
    buttNe_ = new QPushButton(this);
    buttNe_->setObjectName(QStringLiteral("ButtNe"));
    buttOK_ = new QPushButton(QStringLiteral("OK"), this);
    buttOK_->setObjectName(QStringLiteral("ButtOK"));
    // Enter answers the button that has the focus, never a default one.
    for (QPushButton* b : {buttAno_, buttNe_, buttOK_}) {
        b->setAutoDefault(true);
        b->setDefault(false);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buttNe_);
    bottom->addStretch(1);
    bottom->addWidget(buttOK_);
    bottom->addStretch(1);
    bottom->addWidget(buttAno_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo1_, 1);
    layout->addLayout(bottom);

    connect(buttAno_, &QPushButton::clicked, this, [this] { done(kYes); });
    connect(buttNe_, &QPushButton::clicked, this, [this] { done(kNo); });
    connect(buttOK_, &QPushButton::clicked, this, [this] { done(kNone); });
}

// Runs on every showing, so a change of Mode, Text or interface language since the previous
// showing is picked up. The whole text is selected so the centring applies to every paragraph. The
// selection is then dropped so no text appears highlighted.
void TFrmDotaz::Arrange() {
    const bool question = Mode == kQuestion;
    setWindowTitle(question ? Phrase(1244) : Phrase(1245));
    buttAno_->setText(Phrase(76));
    buttNe_->setText(Phrase(77));
    buttAno_->setVisible(question);
    buttNe_->setVisible(question);
    buttOK_->setVisible(!question);
    memo1_->clear();
    memo1_->setPlainText(Text);
    memo1_->selectAll();
    memo1_->setAlignment(Qt::AlignHCenter);
    QTextCursor cursor = memo1_->textCursor();
    cursor.clearSelection();
    memo1_->setTextCursor(cursor);

    // Centred on the main window, or on the screen when there is none.
    QWidget* main = UiContext::MainWindow();
    QRect around;
    if (main && main->isVisible()) {
        around = main->frameGeometry();
    } else if (QScreen* screen = this->screen()) {
        around = screen->availableGeometry();
    }
    // If there is no visible main window and no screen, the rectangle stays invalid and the dialog
    // stays where Qt placed it.
    if (around.isValid()) move(around.center() - QPoint(width() / 2, height() / 2));
}

void TFrmDotaz::showEvent(QShowEvent* event) {
    Arrange();
    QDialog::showEvent(event);
    // The focus never rests on Yes, so that Enter cannot answer Yes by accident.
    if (Mode == kQuestion) {
        buttNe_->setFocus(Qt::OtherFocusReason);
    } else {
        buttOK_->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmDotaz::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape answers No to a question and closes a notice like OK.
        done(Mode == kQuestion ? kNo : kNone);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmDotaz::closeEvent(QCloseEvent* event) {
    // The frame's close box answers neither Yes nor No.
    setResult(kNone);
    QDialog::closeEvent(event);
}

}  // namespace orvelan
