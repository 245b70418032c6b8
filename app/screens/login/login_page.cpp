/*
 * Supplies the building blocks that sign-in pages assemble: a padded column, a scrolling frame
 * around it, and a button area that reflects a busy state. A page fills the column first and then
 * hands its content widget to the scrolling frame.
 */
#include "app/screens/login/login_page.h"

#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/login/login_style.h"
#include "app/ui/loading.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout* loginColumn(QWidget* content)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(login_style::kPagePadding, login_style::kPagePadding, login_style::kPagePadding,
                               login_style::kPagePadding);
    return column;
}

QWidget* scrollingLoginPage(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's size, so a column's stretch can work and scrolling
    // starts only when the content needs more room.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return new CustomScaffold({.body = scroll, .showAppBar = false});
}

QWidget* loginButtonArea(LoginButton::Properties properties)
{
    // Read before the properties are moved into the button below.
    const bool loading = properties.loading;
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new LoginButton(std::move(properties)));
    if (loading)
        column->addWidget(new Loading, 0, Qt::AlignHCenter);
    return area;
}

// The second function below compares the busy flag of both states, so other state changes leave
// the built widget, and anything typed in it, in place.
QWidget* whileOtpLoading(OtpAuthenticationBloc& bloc, std::function<QWidget*(bool loading)> build)
{
    const auto isLoading = [](const OtpAuthenticationState& state) {
        return std::holds_alternative<OtpAuthLoading>(state);
    };
    return new tk::BlocBuilder<OtpAuthenticationState>(
        bloc,
        [build = std::move(build), isLoading](const OtpAuthenticationState& state, QWidget*) {
            return build(isLoading(state));
        },
        [isLoading](const OtpAuthenticationState& previous, const OtpAuthenticationState& current) {
            return isLoading(previous) != isLoading(current);
        });
}
