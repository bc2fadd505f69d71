/*
 * Builds screen-reader names from visible captions and gives them to controls. AccessibleCaption
 * cleans a caption. The two naming functions set a name only when it differs from the current one,
 * so they can run again after a language switch without announcing changes.
 */
#include "window/AccessibleNames.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "window/Mnemonics.h"
#include "window/SpinButton.h"

namespace vantrel {

QString AccessibleCaption(const QString& caption) {
    // Trimming before the colon check finds a colon that trailing spaces follow. The second trim
    // removes spaces before the colon, so " Loan term : " becomes "Loan term".
    QString name = WithoutMnemonic(caption).trimmed();
    if (name.endsWith(u':')) name.chop(1);
    return name.trimmed();
}

void NameControlsAfterCaptions(const QWidget* root) {
    // A label without a buddy names nothing.
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (QWidget* field = label->buddy()) {
            const QString name = AccessibleCaption(label->text());
            // Setting the same name again would tell a screen reader that it changed.
            if (field->accessibleName() != name) field->setAccessibleName(name);
        }
    }
    for (QAbstractButton* choice : root->findChildren<QAbstractButton*>()) {
        // Push buttons and tool buttons are skipped; only check boxes and radio buttons are named
        // after their own text.
        if (!qobject_cast<QCheckBox*>(choice) && !qobject_cast<QRadioButton*>(choice)) continue;
        const QString name = AccessibleCaption(choice->text());
        if (choice->accessibleName() != name) choice->setAccessibleName(name);
    }
}

void NameSpinArrows(SpinButton* spin, const QString& fieldCaption, const QString& increase,
                    const QString& decrease) {
    const QString field = AccessibleCaption(fieldCaption);
    if (spin->accessibleName() != field) spin->setAccessibleName(field);
    // Every tool button under the spin counts as an arrow. One with UpArrow gets `increase`, and
    // any other arrow type gets `decrease`. For example, "Increase %1" with the caption "Term:"
    // gives "Increase Term".
    for (QToolButton* arrow : spin->findChildren<QToolButton*>()) {
        const bool up = arrow->arrowType() == Qt::UpArrow;
        const QString name = (up ? increase : decrease).arg(field);
        if (arrow->accessibleName() != name) arrow->setAccessibleName(name);
    }
}

}  // namespace vantrel
