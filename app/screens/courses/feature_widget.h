#pragma once

#include <QWidget>

// One selling point of a course: a green rounded box with a white tick, then
// the text in grey, in at most two lines.
class FeatureWidget final : public QWidget {
    Q_OBJECT

public:
    explicit FeatureWidget(const QString& feature, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FeatureWidget)

    // The linked-course card's own form: a 15-wide green circle.
    [[nodiscard]] static FeatureWidget* linkedCourseFeature(const QString& feature);

private:
    FeatureWidget(const QString& feature, int tickBox, double tickRadius, int margin, QWidget* parent);
};
