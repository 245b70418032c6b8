#pragma once

#include <QString>

struct FailureDetails;

// The report of a failed screen part that a long press on the error view puts
// on the clipboard.
[[nodiscard]] QString errorReport(const FailureDetails& details);

// Writes errorReport(details) to the system clipboard.
void copyErrorReport(const FailureDetails& details);
