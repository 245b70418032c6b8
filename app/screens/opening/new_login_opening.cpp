/*
 * Takes an e-mail address or phone number, asks whether that user exists and routes by the answer.
 * Typed text lands in one shared string, whether it comes from the form's field or from the sheet
 * opened over it, and next() validates that string before it asks the authentication controller.
 * The authentication listener then opens the login options, requests a code or asks for a phone
 * number. A requested code comes back through the OTP listener, which opens the code page if the
 * navigation flag is still set. Configuration can replace parts of the form or all of it, and
 * several failures are logged and answered with a simpler page or field.
 */
#include "app/screens/opening/new_login_opening.h"

#include "app/blocs/authentication/authentication_bloc.h"
#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/config/flavor_config.h"
#include "app/core/errors/error_logger.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/form_validator.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/login/login_button.h"
#include "app/screens/login/login_logo.h"
#include "app/screens/login/login_page.h"
#include "app/screens/opening/guest_login_button.h"
#include "app/screens/opening/login_options_screen.h"
#include "app/screens/otp/otp_authentication.h"
#include "app/ui/input_field.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/app_lifecycle.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using namespace std::chrono_literals;

constexpr auto kSheetFocusDelay = 100ms;
constexpr int kOpeningGap = 20;
constexpr int kSheetPadding = 20;
constexpr double kOpeningLabelSize = 18;
constexpr tk::Color kOpeningTextColor{0xFF000000};
constexpr tk::Color kPlainFieldBorder{0xFFD4D4D4};

// The flavor's numeric enum value for the log, or "null" when none is set; flavorNameText() gives
// its name instead.
QString flavorText()
{
    const FlavorConfig& config = FlavorConfig::instance();
    return config.flavor ? QString::number(static_cast<int>(*config.flavor)) : QStringLiteral("null");
}

QString flavorNameText()
{
    const FlavorConfig& config = FlavorConfig::instance();
    return config.flavor ? toString(*config.flavor) : QStringLiteral("null");
}

QString stateText(const AuthenticationState& state)
{
    // Indexed by the variant's position, so the names must stand in the order of its alternatives:
    // index 0 gives "AuthenticationIdle". The assertion compares the counts and would not notice
    // two alternatives changing places.
    static const char* const names[] = {
        "AuthenticationIdle", "Authenticating",  "AuthenticationSuccess", "AuthenticationFailed",
        "UserLoggedIn",       "UserLoggedOut",   "SessionExpiredState",   "NewUser",
        "UserExists",         "OTPSent",         "OTPVerified",           "InvalidOTP",
        "PasswordChanged",    "AccountDisabled", "HalvorineOTPSent",      "HalvorineOTPVerified"};
    static_assert(std::size(names) == std::variant_size_v<AuthenticationState>);
    return QString::fromLatin1(names[state.index()]);
}

} // namespace

NewLoginOpening::NewLoginOpening(ScreenPart header, ScreenPart belowField, QWidget* parent)
    : tk::Screen(parent), m_header(std::move(header)), m_belowField(std::move(belowField))
{
    setObjectName(QStringLiteral("NewLoginOpening"));
    connect(&tk::AppLifecycle::instance(), &tk::AppLifecycle::resumed, this, [this] {
        // While another page lies on top the flag stays as it is. Setting it then would let this
        // form open a code page for a request made by the page above.
        if (isShown())
            setState([this] { m_canNavigate = true; });
    });
}

NewLoginOpening::~NewLoginOpening()
{
    m_canNavigate = false;
}

bool NewLoginOpening::isShown() const
{
    // A screen without a route counts as not shown.
    const tk::Route* route = tk::Route::of(this);
    return route && route->isCurrent();
}

QWidget* NewLoginOpening::build()
{
    // Comes first because the fields made further down take their placeholder from m_hint.
    decideHint();
    // A rebuild underneath another page must not set the flag again, for the same reason as on
    // resume.
    if (isShown())
        m_canNavigate = true;
    // If either controller cannot be read, the page is just a message and no listeners are made.
    try {
        m_authBloc = &tk::read<AuthenticationBloc>(this);
        m_otpBloc = &tk::read<OtpAuthenticationBloc>(this);
    } catch (...) {
        ErrorLogger::log(AppErrorCode::login_authBlocInitializationFailed,
                         {{"screen", "NewLoginOpening"}, {"method", "initState"}}, std::current_exception());
        auto* failed = new QLabel(QStringLiteral("Some error occurred. Please try opening the app"));
        failed->setAlignment(Qt::AlignCenter);
        return failed;
    }
    // Assigning the member drops the listener of an earlier build, so one state is not handled
    // twice.
    m_authListener =
        std::make_unique<tk::BlocListener<AuthenticationState>>(*m_authBloc, [this](const AuthenticationState& state) {
            const FlavorConfig& config = FlavorConfig::instance();
            if (std::holds_alternative<NewUser>(state)) {
                // An unknown phone number always goes on to a code request. An unknown e-mail
                // address does so only where e-mail sign-up is on; otherwise the entry is emptied
                // and a phone number asked for.
                if (config.enableEmailSignUp.value_or(false) || FormValidator::isPhoneValid(m_phone)) {
                    requestOtp();
                } else {
                    // The string is cleared by itself, since clearing the plain field in code does
                    // not emit textEdited and would leave the old text here.
                    m_phone.clear();
                    if (m_formField)
                        m_formField->clear();
                    UIHelper::showMessage(
                        this, QStringLiteral("No user found for this email \nPlease enter you mobile number "
                                             "to Sign Up"));
                }
            } else if (std::holds_alternative<UserExists>(state)) {
                // Without the password option an existing user gets a code request, just like a
                // new one.
                if (config.passwordInRegistration.value_or(false)) {
                    // The login options listen to the same OTP controller. With the flag cleared
                    // this form ignores the code they request, so one code page opens instead of
                    // two.
                    m_canNavigate = false;
                    moveTo(this, new LoginOptionsScreen(m_phone));
                } else {
                    requestOtp();
                }
            } else if (const auto* failed = std::get_if<AuthenticationFailed>(&state); failed && isShown()) {
                // The failed check; a page above the form (the password
                // login) shows its own failures.
                UIHelper::showMessage(this, failed->message);
            }
        });
    m_otpListener = std::make_unique<tk::BlocListener<OtpAuthenticationState>>(
        *m_otpBloc, [this](const OtpAuthenticationState& state) {
            // This also silences errors while a page opened from here is handling its own code
            // request.
            if (!m_canNavigate)
                return;
            if (std::holds_alternative<OtpSent>(state)) {
                m_canNavigate = false;
                moveTo(this, new OtpAuthentication(m_phone, false));
            } else if (const auto* error = std::get_if<OtpAuthenticationError>(&state)) {
                UIHelper::showMessage(this, error->message);
            }
        });
    return page();
}

void NewLoginOpening::decideHint()
{
    try {
        const FlavorConfig& config = FlavorConfig::instance();
        // An unset option is logged, yet the form goes on as if e-mail sign-up were off.
        if (!config.enableEmailSignUp) {
            ErrorLogger::log(AppErrorCode::login_flavorConfigDidChangeDependenciesError,
                             {{"screen", "NewLoginOpening"},
                              {"method", "didChangeDependencies"},
                              {"flavorConfigNull", "false"},
                              {"flavorValue", flavorText()}});
        }
        m_hint = config.enableEmailSignUp.value_or(false) ? QStringLiteral("Enter email or number")
                                                          : QStringLiteral("Enter mobile number");
    } catch (const std::logic_error&) {
        ErrorLogger::log(AppErrorCode::login_flavorConfigDidChangeDependenciesError,
                         {{"screen", "NewLoginOpening"},
                          {"method", "didChangeDependencies"},
                          {"flavorConfigNull", "true"},
                          {"flavorValue", "null"}},
                         std::current_exception());
        m_hint = QStringLiteral("Enter mobile number");
    }
}

QWidget* NewLoginOpening::page()
{
    const FlavorConfig& config = FlavorConfig::instance();
    auto* content = new QWidget;
    auto* column = loginColumn(content);
    column->setSpacing(kOpeningGap);
    column->addStretch();
    // A custom login widget replaces the logo, label, field and buttons altogether, so none of the
    // settings below apply to it.
    if (config.customLoginWidget) {
        column->addWidget((*config.customLoginWidget)());
    } else {
        if (!config.hideIconFromLogin.value_or(false))
            column->addWidget(loginLogo());
        // The header passed to the constructor wins over the configured label, and the plain text
        // is the last choice.
        if (m_header) {
            column->addWidget(m_header());
        } else if (config.loginScreenLabelWidget) {
            column->addWidget((*config.loginScreenLabelWidget)());
        } else {
            auto* label = new QLabel(QStringLiteral("Login to continue"));
            applyTextStyle(label, {.color = config.openingTextColor.value_or(kOpeningTextColor),
                                   .fontSize = kOpeningLabelSize,
                                   .fontWeight = 600});
            column->addWidget(label);
        }
        column->addWidget(buildTextField());
        // Here too the part given to the constructor comes before the configured one, but with
        // neither nothing is added.
        if (m_belowField)
            column->addWidget(m_belowField());
        else if (config.customLoginWidgetBelowTextFields)
            column->addWidget((*config.customLoginWidgetBelowTextFields)());
        if (config.customLoginButtonWidget) {
            column->addWidget((*config.customLoginButtonWidget)());
        } else {
            // The local variable hides the method of the same name, which is why the handler calls
            // this->next().
            auto* next = new LoginButton({.title = QStringLiteral("Next"),
                                          .style = StyleHelper::loginButtonStyle(),
                                          .onPressed = [this] { this->next(); },
                                          .withSuffix = true,
                                          .capWidth = true});
            column->addWidget(next);
        }
        // The slot takes its space even while it is empty, and the alignment centres its fixed
        // width in the column.
        column->addWidget(new GuestLoginButton, 0, Qt::AlignHCenter);
        if (config.customWidgetOnLoginBelowButton)
            column->addWidget((*config.customWidgetOnLoginBelowButton)());
    }
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content grow to the height of the view, so the stretches can centre it; when the
    // view is too small the content scrolls.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

QWidget* NewLoginOpening::buildTextField()
{
    try {
        auto* field = new InputField(
            {.hintText = m_hint, .keyboardType = KeyboardType::emailAddress, .onChanged = [this](const QString& typed) {
                 m_phone = typed;
                 m_canNavigate = true;
             }});
        field->setObjectName(QStringLiteral("loginEntryField"));
        m_formField = field->lineEdit();
        // A rebuild makes a new field, and this puts back what was already typed.
        m_formField->setText(m_phone);
        // The filter is what opens the sheet when the field is tapped.
        m_formField->installEventFilter(this);
        return field;
    } catch (...) {
        // The configuration may be the very thing that failed, so it is looked up again under its
        // own guard and the values that depend on it are logged as "null" without it.
        const FlavorConfig* config = nullptr;
        try {
            config = &FlavorConfig::instance();
        } catch (const std::logic_error&) {}
        ErrorLogger::log(
            AppErrorCode::login_buildTextFieldNullCheck,
            {{"screen", "NewLoginOpening"},
             {"method", "_buildTextField"},
             {"flavorConfigInstanceNull", config ? "false" : "true"},
             {"flavorValue", config ? flavorText() : QStringLiteral("null")},
             {"flavorName", config ? flavorNameText() : QStringLiteral("null")},
             {"enableEmailSignUp",
              config && config->enableEmailSignUp ? (*config->enableEmailSignUp ? "true" : "false") : "null"},
             {"allowInput", "true"},
             {"authState", m_authBloc ? stateText(m_authBloc->state()) : QStringLiteral("null")}},
            std::current_exception());
        return plainTextField();
    }
}

// A light grey bordered box around a borderless field, without the sheet.
QWidget* NewLoginOpening::plainTextField()
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("plainLoginEntryField"));
    // The selector names the box, so the border is not inherited by the field inside it.
    box->setStyleSheet(QStringLiteral("#plainLoginEntryField { border: 1px solid %1; border-radius: 8px; }")
                           .arg(QColor::fromRgba(kPlainFieldBorder.argb()).name()));
    auto* row = new QVBoxLayout(box);
    auto* edit = new QLineEdit(m_phone);
    edit->setFrame(false);
    edit->setPlaceholderText(m_hint);
    edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // textEdited reports the user's typing and not text set by code.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& typed) {
        m_phone = typed;
        m_canNavigate = true;
    });
    // The form's code can clear this field like the usual one. No event filter is installed on it,
    // so a tap leaves the typing here and opens no sheet.
    m_formField = edit;
    row->addWidget(edit);
    return box;
}

bool NewLoginOpening::eventFilter(QObject* watched, QEvent* event)
{
    // The release is still handed to the base class afterwards, whose result decides whether the
    // field receives it.
    if (watched == m_formField && event->type() == QEvent::MouseButtonRelease)
        tk::guarded([this] { showInputField(); });
    return tk::Screen::eventFilter(watched, event);
}

// The same field in a sheet, where the typing happens; it shares the form's
// text and takes the focus shortly after the sheet opens.
void NewLoginOpening::showInputField()
{
    try {
        (void)BottomSheetHelper().showCustomBottomSheet(this, true, [this] {
            auto* sheet = new QWidget;
            auto* column = new QVBoxLayout(sheet);
            column->setContentsMargins(kSheetPadding, kSheetPadding, kSheetPadding, kSheetPadding);
            // Submitting in the sheet runs the same check and request as the form's button.
            auto* field = new InputField({.hintText = m_hint,
                                          .keyboardType = KeyboardType::emailAddress,
                                          .onSubmit = [this] { next(); },
                                          .onChanged =
                                              [this](const QString& typed) {
                                                  m_phone = typed;
                                                  m_canNavigate = true;
                                                  // The pointer is empty once the form's field has
                                                  // been deleted, for example by a rebuild while the
                                                  // sheet is open.
                                                  if (m_formField)
                                                      m_formField->setText(typed);
                                              }});
            field->setObjectName(QStringLiteral("sheetLoginEntryField"));
            field->lineEdit()->setText(m_phone);
            column->addWidget(field);
            // The timer is held by the page, and opening the sheet again replaces it. The sheet
            // may be closed before the 100 ms are over, so its field is held weakly and tested
            // first.
            m_sheetFocus = tk::singleShot(kSheetFocusDelay, [edit = QPointer<QLineEdit>(field->lineEdit())] {
                if (edit)
                    edit->setFocus();
            });
            return sheet;
        });
    } catch (...) {
        ErrorLogger::log(AppErrorCode::login_showInputFieldError,
                         {{"screen", "NewLoginOpening"}, {"method", "_showInputField"}}, std::current_exception());
    }
}

void NewLoginOpening::next()
{
    // A press while a check is already running is dropped, so the same user is not asked for
    // twice.
    if (!m_authBloc || std::holds_alternative<Authenticating>(m_authBloc->state()))
        return;
    // One valid form is enough: the entry is refused only when it is neither a phone number nor an
    // e-mail address.
    if (!FormValidator::isPhoneValid(m_phone) && !FormValidator::isEmailValid(m_phone)) {
        UIHelper::showMessage(this, QStringLiteral("Enter a valid email / phone number"));
        return;
    }
    // Set before the request, because the answer may lead to a code whose page opens only with the
    // flag set. The answer itself arrives in the authentication listener.
    m_canNavigate = true;
    m_authBloc->add(CheckExistingUser{.emailOrPhone = m_phone});
}

void NewLoginOpening::requestOtp()
{
    // The authentication listener calls this, and it is created after both controllers were found,
    // so the pointer is set by then. The result comes back through the OTP listener.
    m_otpBloc->add(RequestOtp{.phone = m_phone});
}
