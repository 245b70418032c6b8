#pragma once

// The download cards. Minimal form: this flavor sets the record with none of its values, so none is declared yet.
struct DownloadCardConfig final {
    friend bool operator==(const DownloadCardConfig&, const DownloadCardConfig&) = default;
};
