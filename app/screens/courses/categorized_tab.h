#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// One course category's page, split by its sub-categories; every list
// selects the category's courses from the whole catalogue.
class CategorizedTab final : public tk::Screen {
    Q_OBJECT

public:
    explicit CategorizedTab(QString category, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CategorizedTab)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_category;
};
