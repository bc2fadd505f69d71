#include "window/ErrorPresenter.h"

#include <QMessageBox>

namespace vantrel {

void MessageBoxErrorPresenter::ShowError(QWidget* owner, const QString& caption,
                                         const QString& message) {
    QMessageBox::critical(owner, caption, message);
}

}  // namespace vantrel
