#pragma once

#include <QWidget>

struct SocialLinkModel;

// The institute's "Follow us" row: one icon per social or contact link, a
// tap opening the link by its kind (UIHelper::openSocialLinks). On the
// dashboard it is centred and shows nothing until the dashboard controller
// reports ShowSocialMedia; in the drawer it sits left-aligned under a light
// grey divider. It shows nothing in review mode.
class SocialMediaWidget final : public QWidget {
    Q_OBJECT

public:
    explicit SocialMediaWidget(bool onDashboard = false, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SocialMediaWidget)

    // The stored links (LocalRepo::getSocialMediaLinks) in a block 90 high:
    // the flavor's title over a sideways-scrolling row of icons; without
    // stored links the flavor's own list as an untitled row, and an empty
    // box of no height when that is empty too. A new parentless widget.
    [[nodiscard]] static QWidget* socialLinksWidget(bool onDashboard);
    // The icon of the link's kind, 40 by 40 with 5 on either side. A new
    // parentless widget.
    [[nodiscard]] static QWidget* socialLinkItemWidget(const SocialLinkModel& link);
};
