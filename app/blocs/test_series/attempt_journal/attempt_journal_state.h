#pragma once

#include <QtGlobal>

// How far the answer journal has got: every change it was told of is
// counted, and each write that reaches the file raises `saved` to the
// changes it held.
struct AttemptJournalState {
    qint64 recorded = 0;
    qint64 saved = 0;
    // The last write failed. What it held stays in memory and goes with the
    // next write.
    bool notSaved = false;

    bool operator==(const AttemptJournalState&) const = default;
};
