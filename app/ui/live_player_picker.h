#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QualityButton;

// The "Select Player" sheet of a YouTube live class: one row per player the
// class can be watched in; a tap closes the sheet, then runs the row's action.
class LivePlayerPicker final : public QWidget {
    Q_OBJECT

public:
    // Label and action, in the order shown.
    using Entries = QList<std::pair<QString, std::function<void()>>>;

    explicit LivePlayerPicker(const Entries& entries, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LivePlayerPicker)

    // Shows the sheet over `context`.
    static void show(const QWidget* context, Entries entries);

    [[nodiscard]] QList<QualityButton*> rows() const;
};
