#pragma once

#include "app/config/style/screen_part.h"
#include "toolkit/widgets/screen.h"

// The screen a signed-out user sees: a white page without app bar around the
// login-entry form. The two views, when given, go to the form unchanged: a
// header in place of "Login to continue" and a view below the input field.
class Opening final : public tk::Screen {
    Q_OBJECT

public:
    explicit Opening(ScreenPart header = {}, ScreenPart belowField = {}, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Opening)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    ScreenPart m_header;
    ScreenPart m_belowField;
};
