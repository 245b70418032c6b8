/*
 * Gives the shared poll tile its size and colours for a community poll. The height follows the
 * window, and the colours are worked out from the vote, the choice and the poll's answers each
 * time they are asked for.
 */
#include "app/ui/poll/community_poll_options_tile.h"

#include "toolkit/media/media_query.h"

namespace {

const QColor kCommunityPollBlue{0x21, 0x96, 0xF3};
const QColor kCommunityPollBorder{0x61, 0x61, 0x61};

} // namespace

CommunityPollOptionsTile::CommunityPollOptionsTile(bool voted, bool selected, qint64 optionIndex, PollData poll,
                                                   QWidget* parent)
    : PollTileBase(voted, selected, optionIndex, std::move(poll), QColor(0x21, 0x21, 0x21), parent)
{
    setObjectName(QStringLiteral("CommunityPollOptionsTile"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CommunityPollOptionsTile::sizeHint() const
{
    // The fraction is cut off: a window 830 pixels high gives a tile of 41.
    return {QWidget::sizeHint().width(), int(tk::MediaQuery::of(this).size.height() * 0.05)};
}

PollTileBase::Colors CommunityPollOptionsTile::colors() const
{
    // The right option is tested before the choice, so a right choice is green and only a wrong
    // one gets as far as red. Without answers neither test can hold.
    const bool scored = !poll().answers.isEmpty();
    if (isVoted() && scored && isCorrectOption())
        return {poll_colors::kCorrectBox, poll_colors::kCorrectStrong, poll_colors::kCorrectStrong};
    if (isVoted() && scored && isSelected())
        return {poll_colors::kWrongBox, poll_colors::kWrongStrong, poll_colors::kWrongStrong};
    const bool marked = isVoted() && isSelected();
    return {Qt::transparent, kCommunityPollBlue, marked ? kCommunityPollBlue : kCommunityPollBorder};
}
