#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One recorded free class, or a PDF, of a topic in the free-class catalogue.
// Links arrive enciphered and are deciphered only where used.
struct FreeCourseRecordedData final {
    // Also the id handed to the player and the PDF viewer.
    QString id;
    QString title;
    // "PDF" marks a PDF item.
    QString materialType;
    // The protected link of the video page (YouTube or Vimeo).
    QString fileLink;
    // A picture address or a bare YouTube video id.
    QString thumbnail;
    QString liveStatus;
    QString examId;
    QString subject;
    QString topic;
    // Named "concept" on the wire; the name is a keyword in C++.
    QString concept_;
    QString section;
    QString dateAndTime;
    // The protected link of a hosted video file.
    QString downloadLink;
    QString recordingSchedule;
    // The protected link of the class PDF; blank means none.
    QString ypdfLink;
    QString ypdfLink2;
    // Handed to the PDF viewer, which offers saving by it.
    QString saveFlag;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text.
    [[nodiscard]] static FreeCourseRecordedData fromJson(const tk::Json& json);
    // The seventeen keys in the order above ("Title" with its capital T).
    [[nodiscard]] tk::Json toJson() const;
};
