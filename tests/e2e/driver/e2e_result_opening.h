#pragma once

#include <QString>

class QWidget;

// For the end-to-end driver: what the result dialog will do once it has
// computed a result. `json` is {"classic": whether the classic screen
// opens, "test": the test record, "overview": the computed result in the
// form of OverviewEntity::toJson()}. The rank and the top scorers come from
// the platform; the screen opens on `page`'s navigator. Throws
// tk::FormatError for a request it cannot read.
void openE2eTestResult(QWidget* page, const QString& json);
