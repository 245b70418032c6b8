#include "app/ui/poll/poll_share.h"

#include "app/models/live/poll_data.h"

std::optional<double> pollShare(const PollData& poll, qint64 index)
{
    if (index < 0 || index >= poll.votes.size())
        return std::nullopt;
    return poll.totalVotes == 0 ? 0.0 : double(poll.votes[index]) / double(poll.totalVotes);
}

std::optional<QString> pollPercentText(const PollData& poll, qint64 index)
{
    if (index < 0 || index >= poll.votes.size())
        return std::nullopt;
    const qint64 percent = poll.totalVotes == 0 ? 0 : poll.votes[index] * 100 / poll.totalVotes;
    return QString::number(percent) + QStringLiteral(" %");
}
