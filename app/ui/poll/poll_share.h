#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct PollData;

// The part of all votes that option `index` has: 0 while nobody has voted;
// none when the poll holds no count for that option.
[[nodiscard]] std::optional<double> pollShare(const PollData& poll, qint64 index);
// "66 %": the whole percent of option `index`'s votes, worked out in whole
// numbers (29 votes of 100 read 29, not the 28 that 0.29 × 100 would give);
// none when the poll holds no count for that option.
[[nodiscard]] std::optional<QString> pollPercentText(const PollData& poll, qint64 index);
