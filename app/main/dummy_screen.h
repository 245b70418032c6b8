#pragma once

#include <QWidget>

class CustomScaffold;

// An empty white page in the common frame, under the common app bar without
// a title or a drawer. It stands in the bottom navigation for a tab that
// opens another screen; the bottom bar recognises it by its type.
class DummyScreen final : public QWidget {
public:
    explicit DummyScreen(QWidget* parent = nullptr);

    [[nodiscard]] CustomScaffold* scaffold() const { return m_scaffold; }

private:
    CustomScaffold* m_scaffold;
};
