#include "app/screens/account_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/onboarding/onboarding_parts.h"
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
    // The welcome designs hand over a header and a view below the field.
    factories.add(ScreenId::Opening, [](const ScreenRequest& spec) {
        return new Opening(spec.arguments.value(0).value<OpeningView>(), spec.arguments.value(1).value<OpeningView>());
    });
    factories.add(ScreenId::OtpSignUp, [](const ScreenRequest& spec) { return new OtpSignUp(identifierOf(spec)); });
    factories.add(ScreenId::VarnokelOtpSignUpRegistration,
                  [](const ScreenRequest& spec) { return new VarnokelOtpSignUpRegistration(identifierOf(spec)); });
}
