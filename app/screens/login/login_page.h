#pragma once

#include "app/screens/login/login_button.h"

#include <functional>

class OtpAuthenticationBloc;
class QVBoxLayout;
class QWidget;

// The frame the sign-in and sign-up pages share.

// A column on `content` with the pages' padding around it.
[[nodiscard]] QVBoxLayout* loginColumn(QWidget* content);
// `content` scrolling on a white page without app bar.
[[nodiscard]] QWidget* scrollingLoginPage(QWidget* content);
// The main button, with the progress indicator under it while loading.
[[nodiscard]] QWidget* loginButtonArea(LoginButton::Properties properties);
// What `build` makes for whether the code controller is busy, made again
// whenever that changes.
[[nodiscard]] QWidget* whileOtpLoading(OtpAuthenticationBloc& bloc, std::function<QWidget*(bool loading)> build);
