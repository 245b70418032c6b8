#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// What a page shows in place of content it could not load: the reason, and
// a "Retry" button that runs `retry`.
class LoadFailedView final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kRetry = QStringLiteral("Retry");

    LoadFailedView(const QString& reason, std::function<void()> retry, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LoadFailedView)
};
