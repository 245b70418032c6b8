#pragma once

#include <QString>

// One entry of a fetched quality list: the label the quality sheet shows and
// the plain (deciphered) link it plays.
struct RecordedVideoQualityModel final {
    QString quality;
    QString link;

    friend bool operator==(const RecordedVideoQualityModel&, const RecordedVideoQualityModel&) = default;
};
