#pragma once

#include <QString>

#include <variant>

// Asks for the institute's quick links from offset `start`.
struct LoadQuickLink {
    QString start;
    bool operator==(const LoadQuickLink&) const = default;
};

using QuickLinksEvent = std::variant<LoadQuickLink>;
