#pragma once

#include <QWidget>

#include <chrono>
#include <memory>

class QGraphicsOpacityEffect;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class ReloadFlag;

namespace tk {
class Animation;
class Debouncer;
} // namespace tk

// A chooser's search row: its label and a search button that opens a field
// ("Search...") under it, growing and fading in over 300 ms. Each change of
// the text flips the reload flag once 500 ms have passed without another;
// the close button clears the text, flips it at once and hides the field.
class TestMakerSearch : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDebounce{500};
    static constexpr std::chrono::milliseconds kOpening{300};

    TestMakerSearch(const QString& label, ReloadFlag& reload, QWidget* parent = nullptr);
    ~TestMakerSearch() override;
    Q_DISABLE_COPY_MOVE(TestMakerSearch)

    // What the list is filtered by.
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool isOpen() const { return m_open; }
    // Null until the search first opens.
    [[nodiscard]] QLineEdit* field() const { return m_field; }
    // The search button, or the close button while the field is open.
    [[nodiscard]] QToolButton* toggle() const { return m_toggle; }

private:
    void makeField();
    void setOpen(bool open);
    void showToggleIcon();

    ReloadFlag& m_reload;
    bool m_open = false;
    QVBoxLayout* m_column;
    QToolButton* m_toggle;
    QLineEdit* m_field = nullptr;
    QGraphicsOpacityEffect* m_fade = nullptr;
    std::unique_ptr<tk::Debouncer> m_debouncer;
    std::unique_ptr<tk::Animation> m_animation;
};

// The series chooser's: "Select test series:".
class TestMakerHomeSearch final : public TestMakerSearch {
    Q_OBJECT

public:
    explicit TestMakerHomeSearch(ReloadFlag& reload, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestMakerHomeSearch)
};

// The section chooser's: "Select test sections:".
class TestSectionsSearch final : public TestMakerSearch {
    Q_OBJECT

public:
    explicit TestSectionsSearch(ReloadFlag& reload, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestSectionsSearch)
};
