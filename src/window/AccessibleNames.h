#pragma once

#include <QString>

class QWidget;

namespace vantrel {

class SpinButton;

// The name a screen reader announces for a control shown with `caption`: the caption without
// its mnemonic marker ("&&" stays a plain "&"), its closing colon and the spaces around.
QString AccessibleCaption(const QString& caption);

// Names every field under `root` after the label it is the buddy of, so that each field is
// announced by its own caption instead of the title of the box around it, and every check box
// and radio button after its caption without the colon.
void NameControlsAfterCaptions(const QWidget* root);

// Names the two arrows of `spin` with `increase` and `decrease`, whose "%1" is the caption of
// the field they step, and the spin itself after that field.
void NameSpinArrows(SpinButton* spin, const QString& fieldCaption, const QString& increase,
                    const QString& decrease);

}  // namespace vantrel
