#include "window/ErrorPresenter.h"

#include <QMessageBox>
#include <QPushButton>

namespace vantrel {

void MessageBoxErrorPresenter::ShowError(QWidget* owner, const QString& caption,
                                         const QString& message) {
    QMessageBox::critical(owner, caption, message);
}

SaveChangesAnswer ErrorPresenter::AskToSaveChanges(QWidget* owner,
                                                   const SaveChangesQuestion& question) {
    QMessageBox box(QMessageBox::Warning, question.caption, question.question,
                    QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.setInformativeText(question.detail);
    // Buttons of the box's own rather than standard ones: Qt would give standard buttons its
    // own translations again when the language changes, and the captions must be the program's.
    const auto add = [&box](const QString& text, QMessageBox::ButtonRole role, const char* name) {
        QPushButton* button = box.addButton(text, role);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    QPushButton* save = add(question.save, QMessageBox::AcceptRole, "btSaveChanges");
    QPushButton* discard = add(question.discard, QMessageBox::DestructiveRole, "btDiscardChanges");
    QPushButton* cancel = add(question.cancel, QMessageBox::RejectRole, "btCancelClosing");
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard) return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

}  // namespace vantrel
