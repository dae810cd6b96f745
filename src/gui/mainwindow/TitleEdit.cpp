/*
 * Implements a title field made of a bold line edit and two tool buttons, with before_ holding the
 * text that cancelling returns to. before_ is refreshed when the program sets the text, when
 * editing starts by button or focus, and when Enter confirms. Each user keystroke emits Edited and
 * enables cancel. Cancelling restores before_ and emits Edited only if the text had changed.
 */
#include "gui/mainwindow/TitleEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace orvelan {

TitleEdit::TitleEdit(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(name + QStringLiteral("Edit"));
    QFont bold = edit_->font();
    bold.setBold(true);
    edit_->setFont(bold);
    editButton_ = new QToolButton(this);
    editButton_->setObjectName(name + QStringLiteral("EditButton"));
    editButton_->setText(QStringLiteral("\u270E"));  // pencil
    cancelButton_ = new QToolButton(this);
    cancelButton_->setObjectName(name + QStringLiteral("CancelButton"));
    cancelButton_->setText(QStringLiteral("\u2715"));  // cross
    cancelButton_->setEnabled(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_, 1);
    layout->addWidget(editButton_);
    layout->addWidget(cancelButton_);

    edit_->installEventFilter(this);
    // textEdited comes only from user input, never from setText, so text set by the program never
    // reaches Edited through here.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& t) {
        cancelButton_->setEnabled(true);
        emit Edited(t);
    });
    connect(editButton_, &QToolButton::clicked, this, &TitleEdit::StartEditing);
    connect(cancelButton_, &QToolButton::clicked, this, &TitleEdit::CancelEditing);
}

void TitleEdit::SetText(const QString& text) {
    const QSignalBlocker block(edit_);
    edit_->setText(text);
    // A cursor at 0 shows the start of a title that is longer than the field.
    edit_->setCursorPosition(0);
    before_ = text;
    cancelButton_->setEnabled(false);
}

QString TitleEdit::text() const { return edit_->text(); }

void TitleEdit::StartEditing() {
    before_ = edit_->text();
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
    cancelButton_->setEnabled(true);
}

void TitleEdit::CancelEditing() {
    cancelButton_->setEnabled(false);
    // With nothing to restore no signal is sent, though the cancel button is still turned off.
    if (edit_->text() == before_) return;
    {
        // The restore itself stays silent; the single Edited below reports it.
        const QSignalBlocker block(edit_);
        edit_->setText(before_);
    }
    emit Edited(before_);
}

void TitleEdit::SetHints(const QString& cancelHint, const QString& editHint) {
    cancelButton_->setToolTip(cancelHint);
    editButton_->setToolTip(editHint);
}

bool TitleEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn) {
            before_ = edit_->text();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Escape cancels and is consumed, so the line edit never handles it.
            if (key == Qt::Key_Escape) {
                CancelEditing();
                return true;
            }
            // Enter makes the typed text the new base for cancelling and is consumed, so the line
            // edit's own return handling does not run.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                before_ = edit_->text();
                cancelButton_->setEnabled(false);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvelan
