#pragma once

#include "app/blocs/pdf_on_player/pdf_on_player_identity.h"

#include <QString>

#include <variant>

// No PDF shown yet.
struct PdfOnPlayerInitialState {
    PdfOnPlayerIdentity identity{std::monostate{}};
    bool operator==(const PdfOnPlayerInitialState&) const = default;
};
struct OpenPdfState {
    // The link of the OpenPdfEvent that led here, still enciphered.
    QString pdfLink;
    PdfOnPlayerIdentity identity{std::monostate{}};
    bool operator==(const OpenPdfState&) const = default;
};
struct PdfClosed {
    PdfOnPlayerIdentity identity{std::monostate{}};
    bool operator==(const PdfClosed&) const = default;
};

using PdfOnPlayerState = std::variant<PdfOnPlayerInitialState, OpenPdfState, PdfClosed>;
