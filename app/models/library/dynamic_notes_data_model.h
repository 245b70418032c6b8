#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One PDF of a dynamic-notes category, shown as a notes card.
struct DynamicNotesDataModel final {
    QString id;
    QString title;
    QString pdfLink;
    // Handed to the viewer unchanged.
    QString saveFlag;
    std::optional<QString> freeStatus;
    std::optional<QString> price;
    std::optional<QString> priceKicker;
    std::optional<QString> validity;
    // "1": this student has bought it.
    std::optional<QString> purchasedStatus;
    std::optional<QString> pdfSummaryLink;
    std::optional<QString> thumbnail;

    // Throws tk::FormatError, naming the key, for "id", "title", "pdf_link"
    // or "save_flag" missing or not a text, and for any other member neither
    // a text nor null.
    [[nodiscard]] static DynamicNotesDataModel fromJson(const tk::Json& json);
    // The eleven keys in the order above, empty ones as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DynamicNotesDataModel&, const DynamicNotesDataModel&) = default;
};
