#include "app/ui/poll/poll_options_tile.h"

#include "app/helpers/ui_helper_layout.h"
#include "toolkit/media/media_query.h"

PollOptionsTile::PollOptionsTile(bool voted, bool selected, bool isOverlay, qint64 optionIndex, PollData poll,
                                 QWidget* parent)
    : PollTileBase(voted, selected, optionIndex, std::move(poll),
                   isOverlay ? QColor(Qt::white) : poll_colors::primaryText(), parent),
      m_isOverlay(isOverlay)
{
    setObjectName(QStringLiteral("PollOptionsTile"));
    // Its share of the window when there is room, down to one line of text
    // when its panel is short.
    setSizePolicy(isOverlay ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Maximum);
}

PollOptionsTile::Look PollOptionsTile::look() const
{
    if (!isVoted())
        return Look::plain;
    if (isCorrectOption())
        return Look::correct;
    return isSelected() ? Look::wrong : Look::plain;
}

QSize PollOptionsTile::sizeHint() const
{
    const QSizeF window = tk::MediaQuery::of(this).size;
    const double heightPart = !m_isOverlay ? 0.10 : UIHelper::isTabletScreen(this) ? 0.12 : 0.16;
    const int width = m_isOverlay ? int(window.width() / 7.2) : int(window.width());
    return {width, int(window.height() * heightPart)};
}

PollTileBase::Colors PollOptionsTile::colors() const
{
    switch (look()) {
    case Look::correct:
        return {poll_colors::kCorrectBox, poll_colors::kCorrectStrong, poll_colors::kCorrectStrong};
    case Look::wrong:
        return {poll_colors::kWrongBox, poll_colors::kWrongStrong, poll_colors::kWrongStrong};
    case Look::plain:
        break;
    }
    QColor box = poll_colors::primary();
    box.setAlpha(26);
    return {box, m_isOverlay ? QColor(Qt::transparent) : poll_colors::primary(), Qt::white};
}
