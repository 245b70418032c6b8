#pragma once

#include <QString>

// What is known about a screen part whose building failed.
struct FailureDetails {
    // The failed object's text form.
    QString exception;
    // The library the failure was caught in.
    QString library;
    // What was being built; empty when unknown.
    QString context;
    // Empty when there is none.
    QString stack;

    // All of the above in one text, for reports.
    [[nodiscard]] QString toString() const;
};
