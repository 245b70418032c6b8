#pragma once

#include "app/main/failure_details.h"

#include <QWidget>

#include <memory>

namespace tk {
class Timer;
}

// Stands where a screen part failed to build: the failure's text in white on
// blue. A long press anywhere on it copies the failure's report to the
// clipboard, without any confirmation.
class ErrorView final : public QWidget {
public:
    explicit ErrorView(FailureDetails details, QWidget* parent = nullptr);
    ~ErrorView() override;
    Q_DISABLE_COPY_MOVE(ErrorView)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FailureDetails m_details;
    // Runs while the press lasts; it fires once the press counts as long.
    std::unique_ptr<tk::Timer> m_pressHold;
};

// Makes the blue error view stand in for every page whose build failed, and
// for the app itself when its start fails.
void installErrorView();
