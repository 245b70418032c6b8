#pragma once

#include <QWidget>

#include <memory>

namespace tk {
class Timer;
}

// Most screens' loading state: the small iOS-style activity spinner in black,
// centred in the space it is given. It turns on the toolkit clock while shown
// and stands still while animations are off.
class Loading final : public QWidget {
    Q_OBJECT

public:
    explicit Loading(QWidget* parent = nullptr);
    ~Loading() override;
    Q_DISABLE_COPY_MOVE(Loading)

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The tick drawn darkest; it moves on one tick at a time.
    int m_leadingTick = 0;
    std::unique_ptr<tk::Timer> m_timer;
};
