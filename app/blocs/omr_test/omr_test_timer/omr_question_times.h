#pragma once

#include <QHash>
#include <QtGlobal>

// The whole seconds each question of the running OMR attempt has been on
// screen, by 0-based position, over all its visits: the countdown adds to
// them and a marked answer records the value reached. The exam screen
// empties them each time it opens.
class OmrQuestionTimes final {
public:
    [[nodiscard]] qint64 secondsOn(qsizetype position) const { return m_seconds.value(position, 0); }
    void add(qsizetype position, qint64 seconds) { m_seconds[position] += seconds; }
    void clear() { m_seconds.clear(); }

private:
    QHash<qsizetype, qint64> m_seconds;
};
