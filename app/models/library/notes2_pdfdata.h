#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One PDF of the notes catalogue. Every key may be missing, which leaves its
// member empty.
struct Notes2Pdfdata final {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> pdfLink;
    // A preview PDF; may be empty.
    std::optional<QString> demoPdf;
    // Handed to the viewer unchanged; it decides download and export.
    std::optional<QString> saveFlag;
    // "1": free for everyone.
    std::optional<QString> freeStatus;
    std::optional<QString> mrp;
    // Whole rupees as text.
    std::optional<QString> price;
    // A cover image; empty means a row without an image.
    std::optional<QString> image;
    std::optional<QString> priceKicker;
    std::optional<QString> validity;
    // The text form of whatever the server sent: 1 reads "1", a missing key
    // "null". "1": this student has bought it.
    QString purchasedStatus;
    std::optional<QString> pdfSummaryLink;

    // Throws tk::FormatError, naming the key, for a member other than
    // "purchased_status" that is neither a text nor null.
    [[nodiscard]] static Notes2Pdfdata fromJson(const tk::Json& json);
    // The thirteen keys in the order above, empty ones as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const Notes2Pdfdata&, const Notes2Pdfdata&) = default;
};
