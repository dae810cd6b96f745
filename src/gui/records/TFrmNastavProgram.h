// The program settings window: five pages (general, astrology, drawing, colours, fonts) over
// the global settings. Every control writes its key the moment the user changes it; the main
// window hears of what it must redo (language, redraw, recompute, tab position) through the
// signals. Filling the controls when the window is shown writes nothing. The colour schemes
// of color.dbm are open while the window is shown.
#pragma once

#include <QColor>
#include <QFont>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/common/DialogBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace orvelan {

class ColorSchemes;
class DataStore;
class SettingsSource;
struct EngineState;

class TFrmNastavProgram : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kFonts = 6;
    // Items of the colour groups 0 (chart), 1 (aspects) and 2 (objects).
    static constexpr int kGroupItems[3] = {11, 20, 30};

    // The dialogs the window opens, replaceable in tests: a colour (invalid when cancelled)
    // and a font (none when cancelled).
    static std::function<QColor(const QColor& initial, QWidget* parent)> ChooseColor;
    static std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)> ChooseFont;

    TFrmNastavProgram(DataStore& store, EngineState& engine, QWidget* parent = nullptr);
    ~TFrmNastavProgram() override;

    // Whether the fill controls belong to colour item (group, item), and the fill-off box.
    static bool HasFill(int group, int item);
    static bool HasFillSwitch(int group, int item) { return HasFill(group, item) && !(group == 0 && item == 0); }
    // The colour keys of an item, in effect now: line, and fill and fill-on where it has them.
    static std::vector<std::pair<std::string, std::string>> ColorsInEffect(const SettingsSource& s);

    // Controls.
    QTabWidget* PageControl1() const { return pages_; }
    QListWidget* ListBoxStat() const { return listStat_; }
    QListWidget* ListBoxStyl() const { return listStyl_; }
    QCheckBox* CheckBackDay() const { return checkBackDay_; }
    QCheckBox* CheckMazat() const { return checkMazat_; }
    QSpinBox* SpinEdit1() const { return spinDays_; }
    QRadioButton* RadioZalozky(int item) const { return radioTabs_[static_cast<std::size_t>(item)]; }
    QPushButton* ButtonVerze4() const { return buttonVerze4_; }
    QCheckBox* Check(const char* name) const;
    QComboBox* ComboZnameniVladce() const { return comboSign_; }
    QComboBox* ComboVladce() const { return comboRuler_; }
    QRadioButton* RadioGroup1(int item) const { return radioOrientation_[static_cast<std::size_t>(item)]; }
    QComboBox* ComboNastavDomy() const { return comboDomy_; }
    QComboBox* ComboNastavDomyKruh() const { return comboDomyKruh_; }
    QSpinBox* SpinBoxJaro() const { return spinJaro_; }
    QSlider* TrackBar1() const { return trackZoom_; }
    QComboBox* ComboStylKola() const { return comboStyle_; }
    QRadioButton* RadioTyp(int group) const { return radioGroup_[static_cast<std::size_t>(group)]; }
    QListWidget* ListBox1() const { return listItems_; }
    QPushButton* ColorCary() const { return colorLine_; }
    QPushButton* ColorPozadi() const { return colorFill_; }
    QCheckBox* CheckBox1() const { return checkNoFill_; }
    QLineEdit* Edit1() const { return editScheme_; }
    QListWidget* DBGrid1() const { return gridSchemes_; }
    QPushButton* Button2() const { return buttonSaveScheme_; }
    QPushButton* Button3() const { return buttonLoadScheme_; }
    QPushButton* Button4() const { return buttonDeleteScheme_; }
    QPushButton* ButtText(int n) const { return fontButtons_[static_cast<std::size_t>(n - 1)]; }
    QSlider* TrackBar2() const { return trackOpacity_; }
    QPushButton* Button1() const { return button1_; }
    QPushButton* HelpButton() const { return buttonHelp_; }
    // The colour the swatch shows.
    static QColor SwatchColor(const QPushButton* swatch);
    bool ThemeChosen() const { return themeChosen_; }

signals:
    // The user chose language 0..2 ("jazyk" is stored): the program switches to it.
    void LanguageChosen(int language);
    // The wheel is to be drawn again (with the detail grids when `details`).
    void RedrawRequested(bool details);
    // The zodiac changed: every workspace chart is to be computed again and drawn.
    void RecomputeRequested();
    // "Page" changed: the main window's tabs move.
    void TabPositionChanged();
    // "StylKola" changed.
    void WheelStyleChanged();
    // The import brought in persons and places: the lists are to be read again.
    void DataImported();
    // The window closed; the main window applies the theme.
    void Closed();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    QWidget* BuildGeneral();
    QWidget* BuildAstrology();
    QWidget* BuildDrawing();
    QWidget* BuildColours();
    QWidget* BuildFonts();

    void Store(const std::string& key, const std::string& value);
    void StoreBool(const std::string& key, bool value);
    void FillControls();
    void ApplyEnabling();
    void ApplyDrawingRules();
    void FillColourItems();
    void ShowColourItem();
    void FillSchemes(std::int64_t select = 0);
    void ShowFontButtons();
    void OnPageChanged(int index);
    void OnLanguage(int row);
    void OnStyle(int row);
    void OnLineColour();
    void OnFillColour();
    void OnNoFill(bool ticked);
    void OnSaveScheme();
    void OnLoadScheme();
    void OnDeleteScheme();
    void OnFont(int n);
    void OnImport();
    void OnClose();
    int Group() const;

    DataStore& store_;
    EngineState& engine_;
    std::unique_ptr<ColorSchemes> schemes_;
    bool filling_ = false;
    bool themeChosen_ = false;

    QTabWidget* pages_;
    QLabel* labelStat_;
    QListWidget* listStat_;
    QLabel* labelStyl_;
    QListWidget* listStyl_;
    QLabel* label3_;
    QCheckBox* checkBackDay_;
    QCheckBox* checkMazat_;
    QSpinBox* spinDays_;
    QLabel* label1_;
    QGroupBox* groupTabs_;
    std::array<QRadioButton*, 2> radioTabs_{};
    QPushButton* buttonVerze4_;
    QPushButton* button5_;

    QGroupBox* groupRulers_;
    QLabel* labelSign_;
    QLabel* labelRuler_;
    QComboBox* comboSign_;
    QComboBox* comboRuler_;
    QGroupBox* groupOrientation_;
    std::array<QRadioButton*, 2> radioOrientation_{};
    QGroupBox* groupHouses_;
    QLabel* labelDomy_;
    QLabel* labelDomyKruh_;
    QComboBox* comboDomy_;
    QComboBox* comboDomyKruh_;
    QSpinBox* spinJaro_;
    QLabel* label7_;

    QLabel* label8_;
    QSlider* trackZoom_;
    QLabel* labelStyle_;
    QComboBox* comboStyle_;

    QGroupBox* groupColour_;
    std::array<QRadioButton*, 3> radioGroup_{};
    QListWidget* listItems_;
    QLabel* label9_;
    QPushButton* colorLine_;
    QLabel* label10_;
    QPushButton* colorFill_;
    QCheckBox* checkNoFill_;
    QLabel* label11_;
    QLineEdit* editScheme_;
    QPushButton* buttonSaveScheme_;
    QLabel* label12_;
    QListWidget* gridSchemes_;
    QPushButton* buttonLoadScheme_;
    QPushButton* buttonDeleteScheme_;

    QGroupBox* panel2_;
    std::array<QPushButton*, kFonts> fontButtons_{};
    std::map<std::string, QCheckBox*> checks_;

    QSlider* trackOpacity_;
    QPushButton* button1_;
    QPushButton* buttonHelp_;
};

}  // namespace orvelan
