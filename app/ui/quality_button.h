#pragma once

#include <QPushButton>

#include <functional>

// One row of the "Select Quality" sheet: the quality's label, full width; a
// tap runs the row's action.
class QualityButton final : public QPushButton {
    Q_OBJECT

public:
    QualityButton(const QString& label, std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QualityButton)
};
