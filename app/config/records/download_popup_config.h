#pragma once

#include <optional>

// The download pop-up. Minimal form: only the fields this flavor sets; a field known only by its place in the record
// is named after that place (positionN) until the screens that read it name it.
struct DownloadPopupConfig final {
    std::optional<bool> position11;

    friend bool operator==(const DownloadPopupConfig&, const DownloadPopupConfig&) = default;
};
