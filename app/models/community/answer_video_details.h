#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The video answer of one matched question.
struct AnswerVideoDetails final {
    // Names this viewing in the engagement report.
    QString viewId;
    QString questionId;
    QString ocrText;
    qint64 isAnswered = 0;
    qint64 isTextAnswered = 0;
    QString subject;
    QString chapter;
    // The wire key is "class".
    QString className;
    QString videoLanguage;
    qint64 answerId = 0;
    // Appended to `videoUrlPrefix` as it is, nothing added between.
    QString answerVideo;
    QString videoUrlPrefix;
    QString textSolution;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or of another kind.
    [[nodiscard]] static AnswerVideoDetails fromJson(const tk::Json& json);
    // The keys in the order of the members above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const AnswerVideoDetails&, const AnswerVideoDetails&) = default;
};
