#pragma once

#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

// A live-class or community poll, and the user's own vote on it as the
// device keeps it.
struct PollData final {
    qint64 totalOptions = 0;
    // Positions of the correct options; empty for an unscored poll.
    QList<qint64> answers;
    QString question;
    // The option texts, as the database holds them (a JSON list).
    tk::Json options = tk::Json::array();
    // Vote counts, in the order fromFirebaseData finds them.
    QList<qint64> votes;
    qint64 totalVotes = 0;
    // The user's choice; set only in a recorded vote.
    std::optional<qint64> selectedOptionIndex;
    // Only in a poll read from the database; never written by toJson.
    std::optional<QString> pollId;
    std::optional<QString> pollStatus;

    // The poll as the database holds it: "totalOptions", "question",
    // "options", "pollId", "pollStatus", the correct options under "answer"
    // (none: empty), and for each option position i below totalOptions the
    // counts under "option_" + i and then "option" + i, each one present
    // adding a vote count. Throws tk::FormatError, naming the key, for a
    // member of another kind.
    [[nodiscard]] static PollData fromFirebaseData(const tk::Json& map);
    // The JSON text toJson writes; "selectedOptionIndex" may be absent or
    // null. Throws tk::FormatError for malformed text or a missing or mistyped
    // member.
    [[nodiscard]] static PollData fromJson(const QString& text);
    // The compact JSON text of "totalOptions", "question", "options",
    // "votes", "totalVotes", "answers" and "selectedOptionIndex".
    [[nodiscard]] QString toJson() const;

    // This poll with the user's choice.
    [[nodiscard]] PollData copyWith(qint64 choice) const;

    // The same poll: equal totalOptions, question and options; counts,
    // choice, id and status do not count.
    friend bool operator==(const PollData& first, const PollData& second)
    {
        return first.totalOptions == second.totalOptions && first.question == second.question &&
               first.options == second.options;
    }
};
