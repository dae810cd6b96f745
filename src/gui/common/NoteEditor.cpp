/*
 * A rich-text note editor: a QTextEdit below a tool bar of undo and redo, font family and size,
 * character styles, colour, alignment and list actions. Character changes all pass through
 * MergeFormat, which applies the format to the selection or the word under the cursor and to the
 * typing format, then emits Edited. The tool bar follows the cursor through ShowFormat and
 * ShowAlignment. SetRtf reads a note through RtfText with loading_ set, so loading emits no
 * Edited, and a note read only in part makes the editor read-only; Rtf writes the document back.
 */
#include "gui/common/NoteEditor.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/common/RtfText.h"

namespace orvelan {

namespace {
// Small drawn icons, so that the tool bar needs no icon theme.
QIcon LinesIcon(int alignment) {
    // Four lines at y 3, 7, 11 and 15 with widths 14, 9, 14, 9; alignment 0 starts them at x 2, 1
    // centres them (width 9 starts at 4), 2 ends them at 16 (width 9 starts at 7) and 3 draws all
    // four 14 wide from x 2.
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(50, 50, 50), 1.6));
    const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = alignment == 3 ? 14 : widths[i];
        const int x = alignment == 0 || alignment == 3 ? 2 : alignment == 1 ? 2 + (14 - w) / 2 : 16 - w;
        const int y = 3 + i * 4;
        p.drawLine(x, y, x + w, y);
    }
    return QIcon(pm);
}

QIcon ListIcon(bool numbered) {
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(7);
    p.setFont(f);
    // Three lines at y 4, 9 and 14 run from x 7 to 16, each with a digit 1 to 3 or a dot to its
    // left.
    for (int i = 0; i < 3; ++i) {
        const int y = 4 + i * 5;
        p.setPen(QPen(QColor(50, 50, 50), 1.4));
        p.drawLine(7, y, 16, y);
        if (numbered) {
            p.drawText(QRect(0, y - 4, 6, 8), Qt::AlignCenter, QString::number(i + 1));
        } else {
            p.setBrush(QColor(50, 50, 50));
            p.drawEllipse(QPointF(3, y), 1.6, 1.6);
        }
    }
    return QIcon(pm);
}

QIcon LetterIcon(const QString& letter, void (*style)(QFont&)) {
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(14);
    // The style function changes the font, so each letter shows the effect of its own button.
    style(f);
    p.setFont(f);
    p.setPen(QColor(30, 30, 30));
    p.drawText(pm.rect(), Qt::AlignCenter, letter);
    return QIcon(pm);
}
}  // namespace

NoteEditor::NoteEditor(QWidget* parent) : QWidget(parent) {
    edit_ = new QTextEdit(this);
    edit_->setObjectName(QStringLiteral("DBRichEditor1"));
    edit_->setAcceptRichText(true);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("NoteToolBar"));
    toolBar_->setIconSize(QSize(18, 18));

    // Undo and redo call the edit directly; they start disabled and follow undoAvailable and
    // redoAvailable.
    undo_ = toolBar_->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(), edit_, &QTextEdit::undo);
    redo_ = toolBar_->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(), edit_, &QTextEdit::redo);
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(edit_, &QTextEdit::undoAvailable, undo_, &QAction::setEnabled);
    connect(edit_, &QTextEdit::redoAvailable, redo_, &QAction::setEnabled);
    toolBar_->addSeparator();

    fontBox_ = new QFontComboBox(toolBar_);
    fontBox_->setObjectName(QStringLiteral("NoteFont"));
    fontBox_->setMaximumWidth(170);
    toolBar_->addWidget(fontBox_);
    sizeBox_ = new QComboBox(toolBar_);
    sizeBox_->setObjectName(QStringLiteral("NoteSize"));
    sizeBox_->setEditable(true);
    // The standard sizes are offered, and the box is editable so that other sizes can be typed.
    for (int size : QFontDatabase::standardSizes()) sizeBox_->addItem(QString::number(size));
    toolBar_->addWidget(sizeBox_);
    // textActivated comes only from the user's choice, so ShowFormat setting the boxes does not
    // change the text.
    connect(fontBox_, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        MergeFormat(f);
    });
    connect(sizeBox_, &QComboBox::textActivated, this, [this](const QString& text) {
        // Text that is not a number converts to 0 and is refused by the next check, so no size is
        // applied.
        const double size = text.toDouble();
        if (size <= 0) return;
        QTextCharFormat f;
        f.setFontPointSize(size);
        MergeFormat(f);
    });
    toolBar_->addSeparator();

    bold_ = toolBar_->addAction(LetterIcon(QStringLiteral("B"), [](QFont& f) { f.setBold(true); }), QString());
    italic_ = toolBar_->addAction(LetterIcon(QStringLiteral("I"), [](QFont& f) { f.setItalic(true); }), QString());
    underline_ = toolBar_->addAction(LetterIcon(QStringLiteral("U"), [](QFont& f) { f.setUnderline(true); }), QString());
    strike_ = toolBar_->addAction(LetterIcon(QStringLiteral("S"), [](QFont& f) { f.setStrikeOut(true); }), QString());
    // The style actions are checkable so that ShowFormat can show the style at the cursor.
    for (QAction* a : {bold_, italic_, underline_, strike_}) a->setCheckable(true);
    connect(bold_, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        // The checked state after the click decides whether the style is set or removed.
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        MergeFormat(f);
    });
    connect(italic_, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        MergeFormat(f);
    });
    connect(underline_, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        MergeFormat(f);
    });
    connect(strike_, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontStrikeOut(on);
        MergeFormat(f);
    });
    // The colour action's icon, an "A" over a red bar, is drawn once here.
    QPixmap swatch(18, 18);
    swatch.fill(Qt::transparent);
    {
        QPainter p(&swatch);
        p.setPen(QColor(30, 30, 30));
        QFont f = p.font();
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 18, 13), Qt::AlignCenter, QStringLiteral("A"));
        p.fillRect(QRect(2, 14, 14, 3), QColor(200, 0, 0));
    }
    colour_ = toolBar_->addAction(QIcon(swatch), QString(), this, &NoteEditor::ChooseColour);
    toolBar_->addSeparator();

    // The group makes the four alignment actions exclusive, so exactly one is checked.
    auto* alignGroup = new QActionGroup(this);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    for (int i = 0; i < 4; ++i) {
        align_[i] = toolBar_->addAction(LinesIcon(i), QString());
        align_[i]->setCheckable(true);
        alignGroup->addAction(align_[i]);
        const Qt::Alignment a = alignments[i];
        connect(align_[i], &QAction::triggered, this, [this, a] {
            edit_->setAlignment(a);
            emit Edited();
        });
    }
    toolBar_->addSeparator();
    // Each list button turns its own style on or off for the paragraph at the cursor.
    bullets_ = toolBar_->addAction(ListIcon(false), QString(), this, [this] { ToggleList(QTextListFormat::ListDisc); });
    numbers_ = toolBar_->addAction(ListIcon(true), QString(), this, [this] { ToggleList(QTextListFormat::ListDecimal); });

    // As the cursor moves, the tool bar shows the format and alignment at the new place.
    connect(edit_, &QTextEdit::currentCharFormatChanged, this, &NoteEditor::ShowFormat);
    connect(edit_, &QTextEdit::cursorPositionChanged, this, &NoteEditor::ShowAlignment);
    connect(edit_->document(), &QTextDocument::contentsChanged, this, [this] {
        // Changes made while a note is being loaded do not count as edits.
        if (!loading_) emit Edited();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(toolBar_);
    layout->addWidget(edit_, 1);
}

// The actions have no text, so their tool tips are their only captions.
void NoteEditor::SetCaptions() {
    undo_->setToolTip(Phrase(1830));
    redo_->setToolTip(Phrase(1831));
    fontBox_->setToolTip(Phrase(1832));
    sizeBox_->setToolTip(Phrase(1833));
    bold_->setToolTip(Phrase(1834));
    italic_->setToolTip(Phrase(1835));
    underline_->setToolTip(Phrase(1836));
    strike_->setToolTip(Phrase(1837));
    colour_->setToolTip(Phrase(1838));
    align_[0]->setToolTip(Phrase(1839));
    align_[1]->setToolTip(Phrase(1840));
    align_[2]->setToolTip(Phrase(1841));
    align_[3]->setToolTip(Phrase(1842));
    bullets_->setToolTip(Phrase(1843));
    numbers_->setToolTip(Phrase(1844));
}

void NoteEditor::SetBaseFont(const QFont& font) {
    // The font is set on the document, where it becomes the default of text without its own font,
    // and on the widget as well.
    edit_->document()->setDefaultFont(font);
    edit_->setFont(font);
}

void NoteEditor::SetRtf(const QByteArray& rtf) {
    loading_ = true;
    const RtfText::Result result = RtfText::Read(rtf, *edit_->document());
    // A note read only in part must not be saved over the whole one: it is shown, not edited.
    complete_ = result == RtfText::Result::Complete;
    edit_->setReadOnly(!complete_);
    toolBar_->setEnabled(complete_);
    // A note just loaded counts as unchanged, and undo cannot go back to before the load.
    edit_->document()->setModified(false);
    edit_->document()->clearUndoRedoStacks();
    edit_->moveCursor(QTextCursor::Start);
    loading_ = false;
    // Once loading_ is off, the tool bar shows the format at the start of the note.
    ShowFormat(edit_->currentCharFormat());
    ShowAlignment();
    // A notice follows only for TooLarge and TooDeep, after the editor is fully set up.
    if (result == RtfText::Result::TooLarge) Tell(Phrase(3110));
    else if (result == RtfText::Result::TooDeep) Tell(Phrase(3111));
}

QByteArray NoteEditor::Rtf() const { return RtfText::Write(*edit_->document()); }

bool NoteEditor::Modified() const { return edit_->document()->isModified(); }

void NoteEditor::MergeFormat(const QTextCharFormat& format) {
    QTextCursor cursor = edit_->textCursor();
    // Without a selection the format goes to the word under the cursor: a cursor inside "note"
    // bolds the whole word.
    if (!cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Merging into the current format makes text typed next take the format too.
    edit_->mergeCurrentCharFormat(format);
    // The focus goes back to the text after a click in the tool bar.
    edit_->setFocus(Qt::OtherFocusReason);
    emit Edited();
}

void NoteEditor::ShowFormat(const QTextCharFormat& format) {
    const QFont font = format.font();
    fontBox_->setCurrentFont(font);
    // A font with no point size (zero or less) shows 11 in the size box.
    sizeBox_->setCurrentText(QString::number(font.pointSizeF() > 0 ? font.pointSizeF() : 11));
    bold_->setChecked(font.bold());
    italic_->setChecked(font.italic());
    underline_->setChecked(font.underline());
    strike_->setChecked(font.strikeOut());
}

void NoteEditor::ShowAlignment() {
    const Qt::Alignment a = edit_->alignment();
    // HorizontalCenter is tested first, then right and justify; anything else shows as left.
    if (a & Qt::AlignHCenter) align_[1]->setChecked(true);
    else if (a & Qt::AlignRight) align_[2]->setChecked(true);
    else if (a & Qt::AlignJustify) align_[3]->setChecked(true);
    else align_[0]->setChecked(true);
}

void NoteEditor::ToggleList(int style) {
    QTextCursor cursor = edit_->textCursor();
    QTextList* list = cursor.currentList();
    // The edit block makes the whole change one undo step.
    cursor.beginEditBlock();
    // Clicking the style of the present list leaves it; with no list or a list of another style a
    // new list is made.
    if (list && list->format().style() == style) {
        // Leaving the list: the paragraph becomes plain again.
        list->remove(cursor.block());
        QTextBlockFormat plain = cursor.blockFormat();
        // The indent is reset so that the paragraph does not keep the list's indent.
        plain.setIndent(0);
        cursor.setBlockFormat(plain);
    } else {
        QTextListFormat f;
        f.setStyle(static_cast<QTextListFormat::Style>(style));
        cursor.createList(f);
    }
    cursor.endEditBlock();
    emit Edited();
}

void NoteEditor::ChooseColour() {
    const QColor colour = QColorDialog::getColor(edit_->textColor(), this);
    // A cancelled colour dialog gives an invalid colour, and nothing changes.
    if (!colour.isValid()) return;
    QTextCharFormat f;
    f.setForeground(colour);
    MergeFormat(f);
}

}  // namespace orvelan
