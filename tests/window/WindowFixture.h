#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "WindowTestSupport.h"
#include "window/MainForm.h"

namespace vantrel::testing {

// The set-up the main-window tests share, as a base of the test class: settings of the test's
// own, and for each test function a new English main window, shown, exposed and active, with
// its start-up finished.
class MainWindowFixture {
  protected:
    enum class Errors { ShowBoxes, Record };  // Record keeps them in errors_ instead

    // From initTestCase: nothing a test stores reaches the user's settings.
    void UseOwnSettings() { UseTestSettingsIn(settingsDir_.path()); }

    // From init, inside QVERIFY: false when the window never became visible.
    [[nodiscard]] bool OpenMainWindow(Errors errors) {
        errors_ = {};
        form_ = ShowEnglishMainForm();
        if (!QTest::qWaitForWindowExposed(form_.get())) return false;
        // Focus tests need the window active; a bare X server without a window manager may
        // not activate it, which only the screenshots meet.
        QApplication::setActiveWindow(form_.get());
        (void)QTest::qWaitForWindowActive(form_.get());
        if (errors == Errors::Record) {
            form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors_));
        }
        form_->FinishStartup({});
        return true;
    }

    // From cleanup.
    void CloseMainWindow() { form_.reset(); }

    // For a screenshots slot: the folder VANTREL_SCREENSHOT_DIR names, empty when no pictures
    // were asked for; otherwise the window speaks VANTREL_SCREENSHOT_LANG (English when unset),
    // which `language` receives for the pictures' names.
    QString PrepareScreenshots(QString& language) {
        const QString dir = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
        if (dir.isEmpty()) return dir;
        language = qEnvironmentVariable("VANTREL_SCREENSHOT_LANG");
        if (language.isEmpty()) language = QStringLiteral("en");
        form_->ApplyLanguage(language);
        return dir;
    }

    // The window's child of type W named `name`; a missing one ends the test program, as a
    // misspelt name should.
    template <typename W>
    W* Child(const char* name) const {
        W* child = form_->findChild<W*>(QString::fromLatin1(name));
        if (child == nullptr) qFatal("no child %s", name);
        return child;
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<TMainForm> form_;
    RecordingErrorPresenter::Shown errors_;
};

}  // namespace vantrel::testing
