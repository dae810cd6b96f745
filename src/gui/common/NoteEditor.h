// The formatted-text editor of a person's note: a text area with tool bars for undo and redo,
// font face and size, bold, italic, underline, strike-out, text colour, alignment and lists.
// The note is stored as RTF (RtfText).
#pragma once

#include <QByteArray>
#include <QFont>
#include <QWidget>

class QAction;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

namespace orvelan {

class NoteEditor : public QWidget {
    Q_OBJECT
public:
    explicit NoteEditor(QWidget* parent = nullptr);

    // Loads a stored note (RTF, or plain text) and clears the modified state. A note beyond
    // the reader's bounds is reported, shown as far as it was read, and not editable.
    void SetRtf(const QByteArray& rtf);
    // False while the note shown was read only in part.
    bool Complete() const { return complete_; }
    QByteArray Rtf() const;
    bool Modified() const;
    void SetBaseFont(const QFont& font);
    // Tool tips in the current language.
    void SetCaptions();

    QTextEdit* Editor() const { return edit_; }
    QToolBar* ToolBar() const { return toolBar_; }
    QAction* ActionBold() const { return bold_; }
    QAction* ActionBullets() const { return bullets_; }

signals:
    // The user changed the text or its formatting.
    void Edited();

private:
    void MergeFormat(const QTextCharFormat& format);
    void ShowFormat(const QTextCharFormat& format);
    void ShowAlignment();
    void ToggleList(int style);
    void ChooseColour();

    QTextEdit* edit_;
    QToolBar* toolBar_;
    QAction* undo_;
    QAction* redo_;
    QFontComboBox* fontBox_;
    QComboBox* sizeBox_;
    QAction* bold_;
    QAction* italic_;
    QAction* underline_;
    QAction* strike_;
    QAction* colour_;
    QAction* align_[4];
    QAction* bullets_;
    QAction* numbers_;
    bool loading_ = false;
    bool complete_ = true;
};

}  // namespace orvelan
