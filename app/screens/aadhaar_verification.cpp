/*
 * Takes a picture of a document from the camera or gallery, uploads it and has the profile record
 * it. A tap runs pick, which starts pickAndUpload; that coroutine reports back through three
 * callbacks. A received URL goes to UpdateProfileBloc, and the listener set up in build waits for
 * the bloc's answer before it opens the next screen or shows the error. m_busy covers the whole
 * trip, m_loaderShown the loader dialog, and m_awaitingAnswer the time between sending the URL and
 * the answer.
 */
#include "app/screens/aadhaar_verification.h"

#include "app/blocs/update_profile/update_profile_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/bucket_file_upload_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/profile_field.h"
#include "app/ui/material_icon_view.h"
#include "platform/image_picker/image_picker.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char32_t kCameraIcon = 0xE3B0;
constexpr char32_t kPictureIcon = 0xE3F4;
constexpr int kTargetSide = 120;
constexpr double kTargetIconSize = 48;

// May outlive the screen, so it holds it by QPointer and tests it after each wait, before a
// callback is run: the callbacks use the screen without a test of their own.
QCoro::Task<> pickAndUpload(QPointer<AadhaarVerification> screen, os::ImageSource source,
                            std::function<void()> showLoader, std::function<void(QString)> uploaded,
                            std::function<void(QString)> failed)
{
    try {
        const std::optional<QString> picked = co_await os::ImagePicker::shared().pickImage(source, screen);
        if (!screen)
            co_return;
        // No loader is up yet, so this failure only shows the text and lets the buttons work
        // again.
        if (!picked) {
            failed(QStringLiteral("No image selected."));
            co_return;
        }
        // Comes after the choice, so a cancelled picker brings up no loader.
        showLoader();
        // Named, not a temporary inside the awaited call (see refusalOf).
        BucketFileUploadHelper::ShowMessage tell = [screen](const QString& text) {
            if (screen)
                UIHelper::showMessage(screen, text);
        };
        const QString path = *picked;
        const QString url = co_await BucketFileUploadHelper::uploadFile(std::move(tell), path, Mime::image);
        if (!screen)
            co_return;
        uploaded(url);
    } catch (...) {
        // Also reached when a callback throws. Once the screen is gone the error is dropped, as
        // there is nowhere left to show it.
        if (screen)
            failed(QStringLiteral("An error occurred: ") +
                   QString::fromStdString(tk::describeError(std::current_exception())));
    }
}

} // namespace

AadhaarVerification::AadhaarVerification(std::function<QWidget*()> next, QWidget* parent)
    : tk::Screen(parent), m_next(std::move(next))
{
    setObjectName(QStringLiteral("AadhaarVerification"));
}

AadhaarVerification::~AadhaarVerification() = default;

QWidget* AadhaarVerification::build()
{
    m_listener = std::make_unique<tk::BlocListener<UpdateProfileState>>(
        tk::read<UpdateProfileBloc>(this), [this](const UpdateProfileState& state) {
            // Without this test, a state that arrives before a URL was sent could move the screen
            // on or show an error.
            if (!m_awaitingAnswer)
                return;
            // States other than the two handled here leave the flag set, so one that comes in
            // between does not end the wait.
            if (std::holds_alternative<AadhaarVerified>(state)) {
                m_awaitingAnswer = false;
                closeLoader();
                // On the next turn: the replacement ends this screen and its
                // listener, which is running now.
                QTimer::singleShot(0, this, [this] {
                    tk::guarded([this] {
                        QWidget* next = m_next ? m_next() : nullptr;
                        // Looked up before the move, while this screen is still in place; after
                        // the move it gives the route now shown, whose content carries the message
                        // instead of this screen.
                        const tk::Navigator& navigator = tk::Navigator::of(this);
                        moveTo(this, next, {.pushReplacement = true});
                        if (const tk::Route* shown = navigator.currentRoute(); shown && shown->content())
                            UIHelper::showMessage(shown->content(),
                                                  QStringLiteral("Successfully updated your Document."));
                    });
                });
            } else if (const auto* error = std::get_if<UpdateProfileError>(&state)) {
                m_awaitingAnswer = false;
                fail(QStringLiteral("An error occurred: ") + error->message);
            }
        });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 24, 16, 16);
    column->setSpacing(24);
    auto* title = new QLabel(FlavorConfig::instance().aadharVerificationTextTitle.value_or(QString()));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: #757575; font-size: 16px;"));
    column->addWidget(title);
    auto* targets = new QHBoxLayout;
    targets->addStretch();
    targets->addWidget(
        buildImageSelectionWidget(kCameraIcon, QStringLiteral("Click an image"), os::ImageSource::camera));
    targets->addSpacing(32);
    targets->addWidget(
        buildImageSelectionWidget(kPictureIcon, QStringLiteral("Select from gallery"), os::ImageSource::gallery));
    targets->addStretch();
    column->addLayout(targets);
    column->addStretch();
    return new CustomScaffold({.body = body, .title = QStringLiteral("Aadhaar Verification")});
}

QWidget* AadhaarVerification::buildImageSelectionWidget(char32_t icon, const QString& caption, os::ImageSource source)
{
    auto* target = new QWidget;
    auto* column = new QVBoxLayout(target);
    column->setSpacing(8);
    auto* button = new QToolButton;
    button->setObjectName(caption);
    button->setFixedSize(kTargetSide, kTargetSide);
    button->setCursor(Qt::PointingHandCursor);
    // Half the side as corner radius makes the button a circle: a side of 120 gives 60.
    button->setStyleSheet(QStringLiteral("QToolButton { background: #EEEEEE; border: 1px solid #BDBDBD;"
                                         " border-radius: %1px; }")
                              .arg(kTargetSide / 2));
    auto* glyph = new MaterialIconView(MaterialIcon{icon}, kTargetIconSize, QColor(0x61, 0x61, 0x61));
    // Lets clicks on the glyph, which lies over the button, reach the button.
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(button))->addWidget(glyph, 0, Qt::AlignCenter);
    connect(button, &QToolButton::clicked, this, [this, source] { tk::guarded([&] { pick(source); }); });
    column->addWidget(button, 0, Qt::AlignHCenter);
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return target;
}

void AadhaarVerification::pick(os::ImageSource source)
{
    // A second tap on either button is ignored until closeLoader clears the flag, which after a
    // good upload happens only when the bloc has answered.
    if (std::exchange(m_busy, true))
        return;
    const QPointer<AadhaarVerification> self = this;
    tk::detach(pickAndUpload(
        self, source,
        [self] {
            UIHelper::showLoaderDialog(self);
            self->m_loaderShown = true;
        },
        [self](QString url) {
            // An upload can end without a throw and still have no URL; that is treated as a
            // failure and nothing is sent to the bloc.
            if (url.isEmpty()) {
                self->fail(QStringLiteral("Upload failed. Please try again."));
                return;
            }
            // Success is told once the server has recorded the image.
            self->m_awaitingAnswer = true;
            // Sent after the flag is set: an answer that came during this call would otherwise be
            // ignored and the loader would stay up.
            tk::read<UpdateProfileBloc>(self).add(AadhaarVerificationEvent{.aadhaarImageUrl = url});
        },
        [self](QString text) { self->fail(text); }));
}

void AadhaarVerification::closeLoader()
{
    // The exchange closes the dialog once at most, and skips it when the loader was never reached,
    // as after a cancelled choice; m_busy is cleared either way.
    if (std::exchange(m_loaderShown, false))
        closeDialogAbove(this);
    m_busy = false;
}

// Common end of a cancelled choice, a failed upload and an error from the bloc. The loader goes
// first, so that it does not cover the text.
void AadhaarVerification::fail(const QString& text)
{
    closeLoader();
    UIHelper::showMessage(this, text);
}
