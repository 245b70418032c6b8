#pragma once

#include "app/models/quizzes/test_omr_model.h"
#include "app/models/quizzes/test_omr_solution.h"

#include <QList>
#include <QString>

#include <variant>

struct OmrResultInitial {
    bool operator==(const OmrResultInitial&) const = default;
};
struct OmrResultLoading {
    bool operator==(const OmrResultLoading&) const = default;
};
// The answer-key entries of each outcome, in question order.
struct OmrResultLoaded {
    QList<TestOmrSolution> correct;
    QList<TestOmrSolution> incorrect;
    QList<TestOmrSolution> unattempted;
    SharedTestOmrModel record;
    bool operator==(const OmrResultLoaded&) const = default;
};
// No answer key is stored for the test, or the stored one does not read.
struct OmrResultError {
    static inline const QString kNoSolutions = QStringLiteral("No solutions found");
    QString message = kNoSolutions;
    bool operator==(const OmrResultError&) const = default;
};

using OmrResultState = std::variant<OmrResultInitial, OmrResultLoading, OmrResultLoaded, OmrResultError>;
