#include "app/screens/account_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/opening/opening.h"
#include "app/screens/sign_up/otp_sign_up.h"
#include "app/screens/sign_up/varnokel_otp_sign_up_registration.h"

namespace {

// The identifier the code went to, the sign-up forms' one argument.
QString identifierOf(const ScreenRequest& spec)
{
    return spec.arguments.isEmpty() ? QString() : spec.arguments.constFirst().toString();
}

} // namespace

void addAccountScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::Opening, [](const ScreenRequest&) { return new Opening; });
    factories.add(ScreenId::OtpSignUp, [](const ScreenRequest& spec) { return new OtpSignUp(identifierOf(spec)); });
    factories.add(ScreenId::VarnokelOtpSignUpRegistration,
                  [](const ScreenRequest& spec) { return new VarnokelOtpSignUpRegistration(identifierOf(spec)); });
}
