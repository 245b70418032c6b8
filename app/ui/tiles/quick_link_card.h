#pragma once

#include "app/models/home/quick_link_data.h"

#include <QFrame>

// One quick link: its picture, its title in two lines at most and "View",
// which opens the link's page in the app.
class QuickLinkCard final : public QFrame {
    Q_OBJECT

public:
    explicit QuickLinkCard(QuickLinkData link, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuickLinkCard)

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QuickLinkData m_link;
};
