#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "support/PointSettings.h"
#include "window/ErrorPresenter.h"
#include "window/MainForm.h"

namespace vantrel::testing {

// The start date every window test uses.
inline const Date kToday = MakeDate(2009, 1, 15);

// Keeps the error messages the window shows instead of putting up boxes, with the widget that
// had the window's focus when each was shown.
class RecordingErrorPresenter : public ErrorPresenter {
  public:
    struct Shown {
        QStringList texts, captions, focused;
        QStringList saveQuestions;  // the "Save changes?" questions asked
    };
    explicit RecordingErrorPresenter(Shown& shown) : shown_(shown) {}
    void ShowError(QWidget* owner, const QString& caption, const QString& message) override {
        shown_.texts << message;
        shown_.captions << caption;
        QWidget* focused = owner != nullptr ? owner->focusWidget() : nullptr;
        shown_.focused << (focused != nullptr ? focused->objectName() : QString());
    }
    // Goes on without saving, as a user who does not want the changes.
    SaveChangesAnswer AskToSaveChanges(QWidget*, const SaveChangesQuestion& question) override {
        shown_.saveQuestions << question.question;
        return SaveChangesAnswer::Discard;
    }

  private:
    Shown& shown_;
};

// Settings and standard folders of the test's own: nothing a test stores reaches the user's.
inline void UseTestSettingsIn(const QString& folder) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// A main window in English, shown; its start-up is left to the test.
inline std::unique_ptr<TMainForm> ShowEnglishMainForm() {
    auto form = std::make_unique<TMainForm>(kToday, PointSettings());
    form->ApplyLanguage(QStringLiteral("en"));
    form->show();
    return form;
}

}  // namespace vantrel::testing
