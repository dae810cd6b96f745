/*
 * Builds one workspace side panel of the Ted, Nat, Par or Tranz kind and fills it from a Clovek.
 * The constructor stacks title, person, date, place, house and event groups in an order that
 * depends on the kind. Each Build method creates only the widgets that kind uses and ends every
 * object name with the kind's suffix. SetCaptions writes the texts in the interface language and
 * can run again after a language change. The Show methods write values with signals blocked, so
 * showing a slot never looks like a user edit.
 */
#include "gui/mainwindow/WorkspacePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/ChartData.h"
#include "engine/Format.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/DialogBase.h"
#include "gui/common/SearchList.h"
#include "gui/common/UiContext.h"
#include "gui/mainwindow/SlotInputs.h"
#include "gui/mainwindow/TitleEdit.h"

namespace orvelan {

namespace {
// Indexed by the numeric value of the kind, so this order must follow the values of Workspace.
const char* const kSuffix[] = {"Ted", "Nat", "Par", "Tranz"};

QLabel* NamedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QCheckBox* NamedCheck(const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}

QVBoxLayout* Column(QWidget* w) {
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    return layout;
}

// The house-system names, phrases 906..921 in house-system order.
QStringList HouseSystemNames() {
    return {Phrase(906), Phrase(907), Phrase(908), Phrase(909), Phrase(910), Phrase(911), Phrase(912), Phrase(913),
            Phrase(914), Phrase(915), Phrase(916), Phrase(917), Phrase(918), Phrase(919), Phrase(920), Phrase(921)};
}
}  // namespace

WorkspacePanel::WorkspacePanel(Workspace kind, QWidget* parent)
    : QWidget(parent), kind_(kind), suffix_(QString::fromLatin1(kSuffix[static_cast<int>(kind)])) {
    setObjectName(QStringLiteral("Workspace") + suffix_);
    auto* layout = Column(this);
    // These outer margins and spacing replace the zero margins that Column sets.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(6);
    layout->addWidget(BuildTitle());
    // Ted shows the place before the date; Nat and Par start with the person list; Tranz puts the
    // date first and is the only kind with an events group.
    switch (kind_) {
    case Workspace::Ted:
        layout->addWidget(BuildPlace());
        layout->addWidget(BuildDate());
        break;
    case Workspace::Nat:
    case Workspace::Par:
        layout->addWidget(BuildPersons());
        layout->addWidget(BuildDate());
        layout->addWidget(BuildPlace());
        break;
    case Workspace::Tranz:
        layout->addWidget(BuildDate());
        layout->addWidget(BuildPlace());
        break;
    }
    layout->addWidget(BuildHouses());
    if (kind_ == Workspace::Tranz) layout->addWidget(BuildEvents());
    layout->addStretch(1);
}

QWidget* WorkspacePanel::BuildTitle() {
    title = new TitleEdit(QStringLiteral("LabelEdit") + suffix_, this);
    return title;
}

QWidget* WorkspacePanel::BuildPersons() {
    auto* box = new QWidget(this);
    auto* layout = Column(box);
    personList = new SearchList(QStringLiteral("SearchPerson") + suffix_, QStringLiteral("DBGridOsoby") + suffix_,
                                kPersonPanelHeight, box);
    layout->addWidget(personList);
    sexGroup = new QGroupBox(box);
    sexGroup->setObjectName(QStringLiteral("RadioGroupSex") + suffix_);
    auto* sexLayout = new QVBoxLayout(sexGroup);
    sexLayout->setContentsMargins(4, 2, 4, 2);
    sexLayout->setSpacing(1);
    for (int i = 0; i < 3; ++i) {
        // Button index i stands for sex value i, the value ShowSlot compares with Clovek::Sex.
        sexButtons[static_cast<std::size_t>(i)] = new QRadioButton(sexGroup);
        sexButtons[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("RadioSex%1").arg(i) + suffix_);
        sexLayout->addWidget(sexButtons[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(sexGroup);
    return box;
}

QWidget* WorkspacePanel::BuildDate() {
    auto* box = new QWidget(this);
    auto* layout = Column(box);
    labelDatum = NamedLabel(QStringLiteral("LabelDatum") + suffix_, box);
    dateTime = new CivilDateTimeEdit(box);
    dateTime->setObjectName(QStringLiteral("DateTime") + suffix_);
    dateTime->setDateTimeRange(QDateTime(QDate(1601, 1, 1), QTime(0, 0)), QDateTime(QDate(3000, 12, 31), QTime(23, 59, 59)));
    dateTime->setCalendarPopup(true);
    // With keyboard tracking off, a typed date is reported only once it is committed, not at each
    // key.
    dateTime->setKeyboardTracking(false);
    labelJD = NamedLabel(QStringLiteral("LabelJD") + suffix_, box);
    labelJD->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* row = new QHBoxLayout;
    row->addWidget(labelDatum, 1);
    // Only Ted gets buttonTed, whose enabled state the workspace link reads as a stopped clock.
    if (kind_ == Workspace::Ted) {
        buttonTed = MakeButton(QStringLiteral("ButtonTed"), box);
        row->addWidget(buttonTed);
    }
    layout->addLayout(row);
    layout->addWidget(dateTime);
    layout->addWidget(labelJD);
    if (kind_ == Workspace::Nat || kind_ == Workspace::Par) {
        checkCas = NamedCheck(QStringLiteral("CheckCas") + suffix_, box);
        layout->addWidget(checkCas);
    }
    if (kind_ == Workspace::Tranz) {
        // This Tranz-only check box has no suffix in its object name.
        checkNeZonu = NamedCheck(QStringLiteral("CheckNeZonu"), box);
        layout->addWidget(checkNeZonu);
    }
    return box;
}

QWidget* WorkspacePanel::BuildPlace() {
    auto* box = new QWidget(this);
    auto* layout = Column(box);
    labelMisto = NamedLabel(QStringLiteral("LabelMisto") + suffix_, box);
    labelStat = NamedLabel(QStringLiteral("LabelStat") + suffix_, box);
    // Ted's place grid has a name of its own; the other kinds add their suffix.
    const QString gridName = kind_ == Workspace::Ted ? QStringLiteral("DBGridMistaTed") : QStringLiteral("DBGridMisto") + suffix_;
    placeList = new SearchList(QStringLiteral("SearchMisto") + suffix_, gridName, kPlacePanelHeight, box);
    buttonMista = MakeButton(kind_ == Workspace::Tranz ? QStringLiteral("Button2") : QStringLiteral("ButtonMista") + suffix_, box);
    layout->addWidget(labelMisto);
    layout->addWidget(labelStat);
    layout->addWidget(placeList);
    layout->addWidget(buttonMista);
    // The last place button differs by kind: buttonUlozOsobu for Ted, buttonPobyt for Tranz,
    // buttOsoby for Nat and Par; SetCaptions tests which one exists.
    if (kind_ == Workspace::Ted) {
        buttonUlozOsobu = MakeButton(QStringLiteral("ButtonUlozOsobuTed"), box);
        layout->addWidget(buttonUlozOsobu);
    } else if (kind_ == Workspace::Tranz) {
        buttonPobyt = MakeButton(QStringLiteral("ButtonPobyt"), box);
        layout->addWidget(buttonPobyt);
    } else {
        buttOsoby = MakeButton(QStringLiteral("ButtOsoby") + suffix_, box);
        layout->addWidget(buttOsoby);
    }
    return box;
}

QWidget* WorkspacePanel::BuildHouses() {
    auto* box = new QWidget(this);
    auto* layout = Column(box);
    labelDomy = NamedLabel(QStringLiteral("LabelDomy") + suffix_, box);
    comboDomy = new QComboBox(box);
    comboDomy->setObjectName(QStringLiteral("ComboDomy") + suffix_);
    const bool ted = kind_ == Workspace::Ted;
    // Ted's check boxes carry their own object names instead of the Kresli names of the other
    // kinds.
    checkDomy = NamedCheck((ted ? QStringLiteral("CheckKreslitDomy") : QStringLiteral("CheckKresliDomy")) + suffix_, box);
    checkAspekty =
        NamedCheck((ted ? QStringLiteral("CheckKreslitAspekty") : QStringLiteral("CheckKresliAspekty")) + suffix_, box);
    checkAspektyDomu = NamedCheck(
        (ted ? QStringLiteral("CheckKresliAspektyDomy") : QStringLiteral("CheckKresliAspektyDomu")) + suffix_, box);
    buttAspekty = MakeButton(QStringLiteral("ButtAspekty") + suffix_, box);
    buttZobraz = MakeButton(QStringLiteral("ButtZobraz") + suffix_, box);
    labelStyl = NamedLabel(QStringLiteral("LabelStylKola") + suffix_, box);
    comboStyl = new QComboBox(box);
    comboStyl->setObjectName(QStringLiteral("ComboStylKola") + suffix_);
    // Two empty items for now; SetCaptions names them and ShowWheelStyle chooses between index 0
    // and 1.
    comboStyl->addItems({QString(), QString()});
    layout->addWidget(labelDomy);
    layout->addWidget(comboDomy);
    layout->addWidget(checkDomy);
    layout->addWidget(checkAspekty);
    layout->addWidget(checkAspektyDomu);
    layout->addWidget(buttZobraz);
    layout->addWidget(buttAspekty);
    layout->addWidget(labelStyl);
    layout->addWidget(comboStyl);
    return box;
}

QWidget* WorkspacePanel::BuildEvents() {
    auto* box = new QWidget(this);
    auto* layout = Column(box);
    labelEvents = NamedLabel(QStringLiteral("LabelEventTranz"), box);
    eventList = new SearchList(QStringLiteral("SearchEventTranz"), QStringLiteral("DBGridEventTranz"), kEventPanelHeight, box);
    buttonEventVybrat = MakeButton(QStringLiteral("ButtonEventVybrat"), box);
    buttonEventTranz = MakeButton(QStringLiteral("ButtonEventTranz"), box);
    layout->addWidget(labelEvents);
    layout->addWidget(eventList);
    layout->addWidget(buttonEventVybrat);
    layout->addWidget(buttonEventTranz);
    return box;
}

void WorkspacePanel::SetPickerShowsTime(bool withTime) {
    pickerWithTime_ = withTime;
    // The display format depends on both the language and whether the time is shown, so
    // SetCaptions calls this again after a language change.
    dateTime->setDisplayFormat(CivilTime::DisplayFormat(UiContext::Language(), withTime));
}

void WorkspacePanel::ShowLabels(const Clovek& c, const QString& placeText) {
    // "JD: " and the Julian day in the shortest general form, up to 15 significant digits.
    labelJD->setText(QStringLiteral("JD: ") + QString::number(c.JD, 'g', 15));
    // labelStat shows the place text followed by the zone phrase and the formatted offset in Zona.
    const QString zone = QStringLiteral(", ") + Phrase(1207) + QLatin1Char(' ') +
                         QString::fromStdString(FormatZoneOffset(c.Zona));
    labelStat->setText(placeText + zone);
}

void WorkspacePanel::ShowHouseSystem(int system) {
    const QSignalBlocker block(comboDomy);
    // House systems are numbered from 1 and combo items from 0, so system 1 selects the first
    // item.
    comboDomy->setCurrentIndex(system - 1);
}

void WorkspacePanel::ShowDrawingBoxes(const DrawingSwitches& switches, bool timeKnown) {
    const QSignalBlocker a(checkDomy), b(checkAspekty), c(checkAspektyDomu);
    checkDomy->setChecked(switches.houses);
    checkAspekty->setChecked(switches.aspects);
    checkAspektyDomu->setChecked(switches.cuspAspects);
    // Houses cannot be switched while the time is unknown. checkAspektyDomu, which shows
    // cuspAspects, is enabled only when the time is known and houses are checked; a known time
    // with houses off leaves it disabled.
    checkDomy->setEnabled(timeKnown);
    checkAspektyDomu->setEnabled(timeKnown && checkDomy->isChecked());
}

void WorkspacePanel::ShowWheelStyle(int style) {
    const QSignalBlocker block(comboStyl);
    // Style 1 selects the second item; every other value falls back to the first.
    comboStyl->setCurrentIndex(style == 1 ? 1 : 0);
}

void WorkspacePanel::ShowSlot(const Clovek& c, const QString& placeText, const DrawingSwitches& switches) {
    {
        const QSignalBlocker block(dateTime);
        // Blocked so that setting the picker does not start the date handling a user change would
        // start.
        dateTime->setDateTime(SlotInputs::DateTimeFromCivil(c.DatumCas));
    }
    // An unknown time shows the date alone.
    SetPickerShowsTime(!c.CasNeznamy);
    if (checkCas) {
        const QSignalBlocker block(checkCas);
        checkCas->setChecked(c.CasNeznamy);
    }
    if (HasPersons()) {
        // A Sex outside 0..2 leaves all three buttons unchecked.
        for (int sex = 0; sex < 3; ++sex) {
            const QSignalBlocker block(sexButtons[static_cast<std::size_t>(sex)]);
            sexButtons[static_cast<std::size_t>(sex)]->setChecked(c.Sex == sex);
        }
    }
    ShowLabels(c, placeText);
    ShowHouseSystem(c.Dum);
    // SetText does not emit Edited, so loading a slot is not taken for a rename.
    title->SetText(QString::fromStdString(c.Jmeno));
    // The check states come from the caller, while their enabling follows the slot's time flag.
    ShowDrawingBoxes(switches, !c.CasNeznamy);
}

void WorkspacePanel::SetCaptions() {
    const QString colon = QStringLiteral(":");
    title->SetHints(Phrase(535), Phrase(1561));
    switch (kind_) {
    case Workspace::Ted:
        labelDatum->setText(Phrase(152) + colon);
        labelMisto->setText(Phrase(376) + colon);
        break;
    case Workspace::Nat:
    case Workspace::Par:
        labelDatum->setText(Phrase(1563) + colon);
        labelMisto->setText(Phrase(458) + colon);
        break;
    case Workspace::Tranz:
        labelDatum->setText(Phrase(1434) + colon);
        labelMisto->setText(Phrase(1435) + colon);
        break;
    }
    placeList->SetHint(Phrase(1155));
    buttonMista->setText(Phrase(349));
    // Widgets built only for some kinds are tested before their texts are set.
    if (buttonTed) buttonTed->setText(Phrase(1560));
    if (buttonUlozOsobu) buttonUlozOsobu->setText(Phrase(1562));
    // personList exists only for Nat and Par, which also built the sex group and buttOsoby.
    if (personList) {
        personList->SetHint(Phrase(1154));
        sexGroup->setTitle(Phrase(455));
        sexButtons[0]->setText(Phrase(457));
        sexButtons[1]->setText(Phrase(456));
        sexButtons[2]->setText(Phrase(1143));  // the word of the persons window
        buttOsoby->setText(Phrase(149));
    }
    if (checkCas) checkCas->setText(Phrase(1140));
    if (checkNeZonu) checkNeZonu->setText(Phrase(1565));
    if (buttonPobyt) buttonPobyt->setText(Phrase(1564));
    labelDomy->setText(Phrase(155) + colon);
    checkDomy->setText(Phrase(1144));
    checkAspekty->setText(Phrase(1145));
    checkAspektyDomu->setText(Phrase(1436));
    buttZobraz->setText(Phrase(1129));
    buttAspekty->setText(Phrase(1556));
    labelStyl->setText(Phrase(3700) + colon);
    comboStyl->setItemText(0, Phrase(3701));
    comboStyl->setItemText(1, Phrase(3702));
    if (eventList) {
        labelEvents->setText(Phrase(661) + colon);
        eventList->SetHint(Phrase(1163));
        buttonEventVybrat->setText(Phrase(1149));
        buttonEventTranz->setText(Phrase(661));
    }
    // The combo is refilled in the current language and keeps the index of the chosen system;
    // blocking keeps the clear and refill from being reported as a change.
    const int system = comboDomy->currentIndex();
    {
        const QSignalBlocker block(comboDomy);
        comboDomy->clear();
        comboDomy->addItems(HouseSystemNames());
        comboDomy->setCurrentIndex(system);
    }
    // Reapplies the stored time flag so the picker format follows the new language.
    SetPickerShowsTime(pickerWithTime_);
}

}  // namespace orvelan
