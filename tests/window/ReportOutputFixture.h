#pragma once

// What the tests of printing, preview and export share: a main window whose exported files are
// recorded instead of opened, a folder of the test's own, and the running of a command.
#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "WindowFixture.h"
#include "window/MainForm.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"

namespace vantrel::testing {

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportOutputFixture : protected MainWindowFixture {
  protected:
    // Commands wait for the engine and the word processor; a slow machine may take long.
    static constexpr int kCommandWaitMs = 60000;

    // From init, inside QVERIFY: false when the window never became visible.
    [[nodiscard]] bool OpenOutputWindow() {
        if (!OpenMainWindow(Errors::Record)) return false;
        opened_.clear();
        form_->output().SetFileOpener([this](const QString& path) { opened_ << path; });
        folder_ = std::make_unique<QTemporaryDir>();
        return true;
    }

    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    QToolButton* Button(const char* name) { return Child<QToolButton>(name); }
    ReportView* PrintView() { return Child<ReportView>("wbPrint"); }

    // Starts an output command and waits for it to be over; false when it does not end.
    bool RunCommand(const std::function<void()>& start) {
        QSignalSpy finished(&form_->output(), &ReportOutput::finished);
        start();
        return !finished.isEmpty() || finished.wait(kCommandWaitMs);
    }

    void Trigger(const QString& command) {
        if (command.startsWith(QLatin1String("sb"))) {
            Button(command.toLatin1().constData())->click();
        } else {
            Child<QAction>(command.toLatin1().constData())->trigger();
        }
    }

    static constexpr char kWritesADocument[] =
        "mkdir -p \"$out\"; printf '\\320\\317\\021\\340 document' > \"$out/vantrel.doc\"\n";

    // A stand-in for the word processor: a shell script that knows the output folder as $out
    // and runs `body`; by default it writes a compound document's signature.
    std::string FakeWordProcessor(const QByteArray& body = kWritesADocument) {
        const QString path = folder_->filePath(QStringLiteral("fake-soffice"));
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        script.write(
            "#!/bin/sh\n"
            "for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; done\n" +
            body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path.toStdString();
    }

    std::unique_ptr<QTemporaryDir> folder_;
    QStringList opened_;
};

}  // namespace vantrel::testing
