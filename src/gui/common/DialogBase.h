// What every window of the program shares, so that each window class holds only its own
// controls and handlers:
//   - captions: SetCaptions() runs at every showing and when the interface language changes
//     while the window is shown (the main window sends QEvent::LanguageChange to every window);
//   - help: the window's page of the manual, opened by its help button and by F1;
//   - geometry: with a geometry key the window's position and size are kept in the settings
//     ("<key>X", "<key>Y", "<key>Width", "<key>Height"), restored when it is first shown and
//     stored whenever it closes;
//   - initialize / save / discard: Initialize() fills the controls from the store each time
//     the window is shown; Save() writes what the user changed (false keeps the window open,
//     the focus on the field at fault); Discard() drops unsaved changes.
//
//   class TFrmOrbis : public DialogBase {
//       TFrmOrbis(...) : DialogBase("FrmOrbis", parent) { SetHelpPage(14); ... }
//       void SetCaptions() override { ... }
//   };
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class QPushButton;

namespace orvelan {

// A push button with an object name that never becomes the dialog's default button (so that
// Enter in a field does not press it).
QPushButton* MakeButton(const QString& name, QWidget* parent);
inline QPushButton* MakeButton(const char* name, QWidget* parent) { return MakeButton(QString::fromLatin1(name), parent); }

class DialogBase : public QDialog {
    Q_OBJECT
public:
    DialogBase(const char* objectName, QWidget* parent);

    // The page of the manual that describes this window (Czech numbering); 0 for none.
    int HelpPage() const { return helpPage_; }
    // Opens the manual at the window's page.
    void ShowHelp() const;

    const QString& GeometryKey() const { return geometryKey_; }

protected:
    void SetHelpPage(int page) { helpPage_ = page; }
    // Keeps the window's geometry under `key`, starting from `defaults` (a null position
    // centres the window on the main window).
    void SetGeometryKey(const QString& key, const QRect& defaults);
    // The help button of the window: its object name is "ButtonHelp" and it opens the page.
    QPushButton* MakeHelpButton(const char* name = "ButtonHelp");

    // Every caption of the window in the current language.
    virtual void SetCaptions() {}
    // Fills the controls from the store; runs at each showing, after the captions.
    virtual void Initialize() {}
    // Writes the user's changes; false when a value is refused (the window stays open).
    virtual bool Save() { return true; }
    // Drops the changes not yet saved.
    virtual void Discard() {}

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RestoreGeometry();
    void StoreGeometry();

    int helpPage_ = 0;
    QString geometryKey_;
    QRect defaultGeometry_;
    bool geometryRestored_ = false;
};

}  // namespace orvelan
