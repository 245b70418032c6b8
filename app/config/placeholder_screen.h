#pragma once

#include <QString>
#include <QWidget>

// Stands in for a screen that is not built yet: a plain page with the
// screen's name and "Coming soon", so a tab or drawer item that opens it shows
// where it leads.
class PlaceholderScreen final : public QWidget {
public:
    explicit PlaceholderScreen(const QString& screenName, QWidget* parent = nullptr);
};
