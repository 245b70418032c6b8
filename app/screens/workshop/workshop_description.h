#pragma once

#include <QString>
#include <QWidget>

// The "Description" tab: the workshop's HTML in Qt's rich text (which runs
// no scripts), 16-pixel dark paragraphs on light grey, scrolling; a tapped
// link with an address leaves through UIHelper::openLinks.
class WorkshopDescription final : public QWidget {
    Q_OBJECT

public:
    WorkshopDescription(const QString& description, int bottomPadding, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WorkshopDescription)
};
