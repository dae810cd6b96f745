// The help window: the user manual (a PDF beside the program, Czech or English) in a viewer,
// opened at the page that describes the calling window. Modeless; one for the program.
//
//   TFrmHelp::ShowHelp(14);   // the orb settings page of the manual, if the manual exists
//
// Page numbers are those of the Czech manual; the English manual's run one behind.
#pragma once

#include <QString>

#include "gui/common/DialogBase.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QSpinBox;

namespace orvelan {

class TFrmHelp : public DialogBase {
    Q_OBJECT
public:
    // The 1-based page the next showing goes to; 0 keeps the current page.
    static int RequestedPage;

    static TFrmHelp& Instance();

    // The manual file of a language: "OV5ManualEN.pdf" for English (index above 1),
    // "OV5ManualSK.pdf" for Slovak when that file is in the current folder, "OV5ManualCZ.pdf"
    // otherwise.
    static QString ManualFileName(int language);
    // True when the manual of the current language is in the current folder; otherwise shows
    // the notice that it is missing and returns false.
    static bool ManualCheck();
    // The page of the manual of `language` that a request for Czech page `requested` shows;
    // 0 for none (the viewer stays where it is).
    static int PageToShow(int requested, int language);
    // Opens the help window at `page` (Czech numbering): nothing when the manual is missing.
    static void ShowHelp(int page);

    explicit TFrmHelp(QWidget* parent = nullptr);

    QPdfDocument* Document() const { return document_; }
    QPdfView* Viewer() const { return viewer_; }
    QSpinBox* PageSpin() const { return spin_; }
    QPushButton* ContentsButton() const { return buttObsah_; }
    QPushButton* ZoomButton() const { return buttZoom_; }
    // The 0-based page the viewer shows.
    int CurrentPage() const;

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void ApplyRequestedPage();
    void GoToPage(int index);

    QPdfDocument* document_;
    QPdfView* viewer_;
    QPushButton* buttObsah_;
    QLabel* label_;
    QSpinBox* spin_;
    QPushButton* buttZoom_;
    QPushButton* buttClose_;
    bool shownBefore_ = false;
    int loadedLanguage_ = -1;
    bool pageWaitsForLoad_ = false;
};

}  // namespace orvelan
