#pragma once

class ScreenFactories;

// Registers the signed-out entry and the code sign-up forms the flavor's
// tables open: Opening, OtpSignUp and VarnokelOtpSignUpRegistration.
void addAccountScreens(ScreenFactories& factories);
