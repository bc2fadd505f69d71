#pragma once

// Answering the dialogs a window command puts up, as a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <utility>

namespace vantrel::testing {

// Answers the next modal dialog of type T with `answer` as soon as it is up, as a user would.
// Any other dialog that comes up is recorded and closed; a question is answered Yes (the save
// dialog's overwrite question). The word processor's progress dialog is left alone: it closes
// itself.
template <typename T>
class DialogAnswerer : public QObject {
  public:
    explicit DialogAnswerer(std::function<void(T*)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == last_) return;
            last_ = modal;
            if (modal->objectName() == QLatin1String("WordExportProgress")) return;
            if (auto* dialog = qobject_cast<T*>(modal); dialog && !answered) {
                answered = true;
                answer_(dialog);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    box->accept();
                }
            } else if (auto* other = qobject_cast<QDialog*>(modal)) {
                others << other->metaObject()->className();
                other->reject();
            }
        });
        timer_.start(20);
    }
    bool answered = false;
    QStringList boxes, others;

  private:
    std::function<void(T*)> answer_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

// Types the name into the save dialog and presses its button (the dialog checks the name as it
// does for a user: the default suffix, the overwrite question). The button is pressed from the
// event loop: a timer is never called again while its call still runs, and the answerer's
// must be free to answer the overwrite question.
inline void ChooseFile(QFileDialog* dialog, const QString& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
}

}  // namespace vantrel::testing
