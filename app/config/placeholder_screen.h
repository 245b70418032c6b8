#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

// Stands in for a screen that is not built yet: a plain page with the
// screen's name and "Coming soon", so a tab or drawer item that opens it shows
// where it leads. Opened as a page of its own it has the common app bar with
// its back arrow; in a tab or a card of another page it is only the note, so
// that page's bars stay where the real screen would keep them.
class PlaceholderScreen final : public QWidget {
public:
    explicit PlaceholderScreen(const QString& screenName, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_layout;
    bool m_placed = false;
};
