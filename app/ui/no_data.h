#pragma once

#include "app/helpers/no_data_screen_type.h"

#include <QString>
#include <QWidget>

// The empty-state panel: a light grey area with the no-data picture and
// "No content available" in its centre. Callers pass their own message and
// list kind; this flavor shows the same panel whatever they are.
class NoData final : public QWidget {
    Q_OBJECT

public:
    NoData(const QString& message, NoDataScreenType screenType, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NoData)
};
