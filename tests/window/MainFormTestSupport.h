#pragma once

// What the main-window tests share: the window's named children, found by object name.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "WindowFixture.h"
#include "window/Mnemonics.h"
#include "window/ReportView.h"

namespace vantrel::testing {

// The fixture of the main-window tests, with look-ups of the window's controls by name.
class MainFormTestBase : protected MainWindowFixture {
  protected:
    static constexpr int kWaitMs = 20000;

    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    QToolButton* Button(const char* name) { return Child<QToolButton>(name); }
    ReportView* View(const char* name) { return Child<ReportView>(name); }
    QString Label(const char* name) { return Child<QLabel>(name)->text(); }
    // A caption the session composes, as it reads: the window adds its mnemonic marker.
    QString ComposedCaption(const char* name) { return WithoutMnemonic(Label(name)); }
};

}  // namespace vantrel::testing
