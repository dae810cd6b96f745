// The note page of the persons window: the person's formatted note (Osoby.PoznRTF) in the
// rich-text editor, and a save button that saves the person as the person page's does. The
// page keeps whether the note was edited since it was shown; a note is written again only
// then (or for a new person), so that a stored note keeps what this editor does not show.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "store/Person.h"

class QFont;
class QPushButton;

namespace orvelan {

class NoteEditor;

class NotePage : public QWidget {
    Q_OBJECT
public:
    explicit NotePage(QWidget* parent = nullptr);

    void SetCaptions();
    void Initialize(const QFont& textFont);
    // Until the window is set up, edits of the note mark nothing.
    void SetReady(bool ready) { ready_ = ready; }

    // Shows a stored note (empty for none) as unedited.
    void Show(const std::vector<std::uint8_t>& rtf);
    bool Pending() const { return pending_; }
    // The note was saved or its edits dropped.
    void Settle() { pending_ = false; }
    // Writes the note into the person when it was edited or the person is new.
    void Collect(Person& p, bool newPerson) const;

    NoteEditor* DBRichEditor1() const { return note_; }
    QPushButton* Button2() const { return button2_; }

private:
    bool ready_ = false;
    bool loading_ = false;
    bool pending_ = false;

    NoteEditor* note_;
    QPushButton* button2_;
};

}  // namespace orvelan
