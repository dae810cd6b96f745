// The constellation search: the moments within a range of dates at which a moving body makes
// an exact aspect to a natal object, returns to (or opposes, or squares) the natal Sun or
// Moon, enters and leaves a natal house or a sign, or the natal Sun–Moon phase returns (with
// the fertility reading). It runs on its own thread; the rows go to a results window.
#pragma once

#include <QPointer>

#include <vector>

#include "engine/ConstellationSearch.h"
#include "gui/common/DialogBase.h"
#include "gui/tables/SearchFrame.h"
#include "gui/tables/TFrmTabulka.h"
#include "gui/tables/WorkspaceAccess.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;

namespace orvelan {

struct EngineState;
class SearchRunner;


class TfrmKonstelace : public DialogBase {
    Q_OBJECT
public:
    enum Mode { Revolution, Aspect, House, Sign };

    TfrmKonstelace(EngineState& engine, WorkspaceAccess access, QWidget* parent);
    ~TfrmKonstelace() override;

    QRadioButton* Radio(Mode m) const { return radios_[m]; }
    QListWidget* ListRevoluce() const { return listRevoluce_; }
    QListWidget* ListTranzit() const { return listTranzit_; }
    QListWidget* ListAspekt() const { return listAspekt_; }
    QListWidget* ListNatal() const { return listNatal_; }
    QListWidget* ListDum() const { return listDum_; }
    QListWidget* ListZnameni() const { return listZnameni_; }
    QCheckBox* CheckPlodne() const { return checkPlodne_; }
    QDateTimeEdit* DateOd() const { return frame_.dateOd; }
    QDateTimeEdit* DateDo() const { return frame_.dateDo; }
    QPushButton* ButtonOK() const { return frame_.ok; }
    TFrmTabulka* Results() const { return results_; }
    bool Searching() const;
    Mode CurrentMode() const;

    bool Start();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    void Finish();
    void Lock(bool searching);
    void FillLists();

    EngineState& engine_;
    WorkspaceAccess access_;
    QRadioButton* radios_[4];
    QLabel *labelTranzit_, *labelNatal_;
    QListWidget *listRevoluce_, *listTranzit_, *listAspekt_, *listNatal_, *listDum_, *listZnameni_;
    QCheckBox* checkPlodne_;
    SearchFrame frame_;
    std::vector<int> natalObjects_;
    // What the running search is and finds.
    int kind_ = 2;
    double zoneGuess_ = 0.0;
    std::vector<double> moments_;
    std::vector<Stay> stays_;
    std::vector<PhaseReturn> phases_;
    bool fertility_ = false;
    QPointer<TFrmTabulka> results_;
};

}  // namespace orvelan
