#pragma once

#include "app/blocs/pdf_on_player/pdf_on_player_identity.h"

#include <QString>

#include <variant>

// Shows a PDF in the panel beside the player.
struct OpenPdfEvent {
    // As the content item stores it ("pdf_link" or "pdf_link2"), still
    // enciphered; the panel deciphers it when it builds the viewer.
    QString pdfLink;
    PdfOnPlayerIdentity identity{std::monostate{}};
    bool operator==(const OpenPdfEvent&) const = default;
};
struct ClosePdfEvent {
    PdfOnPlayerIdentity identity{std::monostate{}};
    bool operator==(const ClosePdfEvent&) const = default;
};

using PdfOnPlayerEvent = std::variant<OpenPdfEvent, ClosePdfEvent>;
