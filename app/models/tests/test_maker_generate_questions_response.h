#pragma once

#include "toolkit/json/json.h"

#include <QString>

// The reply to a test-maker paper request. The paper in "data" (its
// "questions" and "sections") is read by the controller that builds the
// answer paper from it.
struct TestMakerGenerateQuestionsResponse final {
    // 200: success.
    qint64 status = 0;
    QString msg;
    // The generated paper, an object; null when absent, which is a failure.
    tk::Json data;
    // Shown on failure.
    QString message;

    // Throws tk::FormatError unless "status" is an integer, "msg" and
    // "message" texts, and "data" an object or null.
    [[nodiscard]] static TestMakerGenerateQuestionsResponse fromJson(const tk::Json& json);
    // status, msg, data, message.
    [[nodiscard]] tk::Json toJson() const;
};
