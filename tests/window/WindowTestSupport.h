#pragma once

#include <memory>

#include "window/MainForm.h"
#include "support/PointSettings.h"

namespace vantrel::testing {

// The start date every window test uses.
inline const Date kToday = MakeDate(2009, 1, 15);

// A main window in English, shown; its start-up is left to the test.
inline std::unique_ptr<TMainForm> ShowEnglishMainForm() {
    auto form = std::make_unique<TMainForm>(kToday, PointSettings());
    form->ApplyLanguage(QStringLiteral("en"));
    form->show();
    return form;
}

}  // namespace vantrel::testing
