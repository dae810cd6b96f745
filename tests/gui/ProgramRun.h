// The whole program on a temporary program folder, for the tests that drive the main window:
// Start() opens the databases and shows the main window; the end closes it.
//
//   struct Run : orvelan::testing::ProgramRun { ... };
//   Run run;
//   QVERIFY(run.Start());
//   run.w().PagePravy()->setCurrentIndex(2);
#pragma once

#include <QString>

#include <memory>

#include "engine/EngineState.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "store/ProgramFolder.h"
#include "store/StartupMessages.h"

namespace orvelan::testing {

struct ProgramRun {
    ProgramFolder folder;
    RecordedMessages messages;
    std::unique_ptr<Program> program;

    bool Start() {
        program = std::make_unique<Program>(QString::fromStdString(folder.path().string()), messages);
        if (!program->Start()) return false;
        program->MainWindow().show();
        return true;
    }
    TFrmHlavni& w() { return program->MainWindow(); }
    EngineState& e() { return program->engine(); }

    ProgramRun() = default;
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    ~ProgramRun() {
        if (program) program->MainWindow().close();
        program.reset();
    }
};

}  // namespace orvelan::testing
