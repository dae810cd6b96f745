/*
 * Wraps a NoteEditor with a save button and tracks pending_. Edits set it only once the window is
 * ready and not while a note is being loaded; Initialize and Show clear it.
 */
#include "gui/records/NotePage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/common/DialogBase.h"
#include "gui/common/NoteEditor.h"
#include "gui/common/UiContext.h"

namespace orvelan {

NotePage::NotePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet2"));
    note_ = new NoteEditor(this);
    button2_ = MakeButton("Button2", this);
    auto* save = new QHBoxLayout;
    save->addStretch(1);
    save->addWidget(button2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_, 1);
    layout->addLayout(save);

    connect(note_, &NoteEditor::Edited, this, [this] {
        if (loading_ || !ready_) return;
        pending_ = true;
    });
}

void NotePage::SetCaptions() {
    button2_->setText(Phrase(299));
    note_->SetCaptions();
}

void NotePage::Initialize(const QFont& textFont) {
    pending_ = false;
    note_->SetBaseFont(textFont);
}

void NotePage::Show(const std::vector<std::uint8_t>& rtf) {
    // loading_ is saved and restored rather than cleared, so a Show nested in another load leaves
    // that load's guard on.
    const bool wasLoading = loading_;
    loading_ = true;
    note_->SetRtf(QByteArray(reinterpret_cast<const char*>(rtf.data()), static_cast<int>(rtf.size())));
    pending_ = false;
    loading_ = wasLoading;
}

void NotePage::Collect(Person& p, bool newPerson) const {
    if (!note_->Modified() && !newPerson) return;
    // An empty document is stored as no bytes rather than as the RTF of an empty document.
    const QByteArray rtf = note_->Editor()->document()->isEmpty() ? QByteArray() : note_->Rtf();
    p.poznRtf.assign(rtf.begin(), rtf.end());
}

}  // namespace orvelan
