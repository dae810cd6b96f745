// The chart title of a workspace: a line edit with a button that starts editing and one that
// cancels it. Each edit is reported at once; cancelling puts back the text the title had
// when the edit began and reports that.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace orvelan {

class TitleEdit : public QWidget {
    Q_OBJECT
public:
    explicit TitleEdit(const QString& name, QWidget* parent = nullptr);

    // Shows `text` without reporting it (the program sets the title of a slot).
    void SetText(const QString& text);
    QString text() const;
    // Puts the edit into edit mode: focus, the whole text selected.
    void StartEditing();
    void CancelEditing();
    void SetHints(const QString& cancelHint, const QString& editHint);

    QLineEdit* Edit() const { return edit_; }
    QToolButton* EditButton() const { return editButton_; }
    QToolButton* CancelButton() const { return cancelButton_; }

signals:
    // The user changed the title (typing, or cancelling the edit).
    void Edited(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* editButton_;
    QToolButton* cancelButton_;
    QString before_;
};

}  // namespace orvelan
