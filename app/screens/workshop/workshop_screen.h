#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The institute's workshops, from the app-wide WorkshopBloc, asked afresh on
// every build; "View" on a card opens its details.
class WorkshopScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit WorkshopScreen(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WorkshopScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_title;
};
