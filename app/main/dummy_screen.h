#pragma once

#include <QWidget>

// An empty white page. It stands in the bottom navigation for a tab that opens
// another screen; the bottom bar recognises it by its type.
class DummyScreen final : public QWidget {
public:
    explicit DummyScreen(QWidget* parent = nullptr);
};
