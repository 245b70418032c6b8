#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The student's own courses and test series in two tabs, "Courses" and
// "Tests". With the page header (a page of its own) the title and a back
// arrow stand above the tabs; as a home tab only a 20 px bar holds them.
class MyZone final : public tk::Screen {
    Q_OBJECT

public:
    MyZone(bool showPageHeader, QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MyZone)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    bool m_showPageHeader;
    QString m_title;
};
