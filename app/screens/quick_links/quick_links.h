#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

// The institute's quick links as a grid of two columns of cards, from the
// app-wide QuickLinksBloc, asked afresh on every build.
class QuickLinks final : public tk::Screen {
    Q_OBJECT

public:
    explicit QuickLinks(QString title, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuickLinks)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_title;
};
