#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One live or upcoming free class of an exam. Links arrive enciphered and
// are deciphered only where used.
struct FreeCourseLiveUpcomingData final {
    // Also the id handed to the player.
    QString id;
    QString title;
    QString materialType;
    // The protected link of the video page (YouTube or Vimeo).
    QString fileLink;
    // A picture address or a bare YouTube video id.
    QString thumbnail;
    // "1": live now.
    QString liveStatus;
    QString examId;
    QString subject;
    QString topic;
    // Named "concept" on the wire; the name is a keyword in C++.
    QString concept_;
    QString section;
    // The start, shown after "Live at " on upcoming cards.
    QString dateAndTime;
    std::optional<qint64> strtotime;
    QString downloadLink;
    QString recordingSchedule;
    // The protected link of the class PDF; blank means none.
    QString ypdfLink;
    QString saveFlag;

    // Throws tk::FormatError, naming the key, for a text key missing or not
    // a text, or a "strtotime" neither an integer nor null.
    [[nodiscard]] static FreeCourseLiveUpcomingData fromJson(const tk::Json& json);
    // The seventeen keys in the order above ("Title" with its capital T,
    // "strtotime" null when none).
    [[nodiscard]] tk::Json toJson() const;
};
