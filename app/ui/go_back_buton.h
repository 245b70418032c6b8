#pragma once

#include "app/ui/pop_on_tap.h"

// A small white rounded box with a grey back chevron; a tap goes back one
// page.
class GoBackButon final : public PopOnTap {
    Q_OBJECT

public:
    explicit GoBackButon(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GoBackButon)

protected:
    void paintEvent(QPaintEvent* event) override;
};
