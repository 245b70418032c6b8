#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The featured (free YouTube) classes as a list of the flavor's class cards,
// from the app-wide FeaturedClassesBloc, asked afresh on every build.
class FeaturedClasses final : public tk::Screen {
    Q_OBJECT

public:
    explicit FeaturedClasses(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FeaturedClasses)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_title;
};
