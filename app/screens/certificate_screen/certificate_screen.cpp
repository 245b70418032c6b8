/*
 * Turns the enciphered address into one of three pages: an empty one that reports an error and
 * closes, a note for a PDF, or the certificate in the in-app web page. The last two carry a
 * download button that runs exportCertificate. The member keeps the address as it was given, so
 * build() and the export each decipher and check it for themselves. inAppWebAddress does that for
 * both; it throws on a field that does not decipher and returns none for an address that is not
 * allowed.
 */
#include "app/screens/certificate_screen/certificate_screen.h"

#include "app/helpers/cipher_error.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/ui/round_icon_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/net/url_policy.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

constexpr MaterialIcon kCertificateDownloadIcon{0xE2C4}; // file_download
constexpr int kDownloadButtonSize = 56;

// Folds both failures into none, because build() answers them with the same message. Exceptions
// other than CipherError pass through.
std::optional<QString> certificateAddress(const QString& field)
{
    try {
        return inAppWebAddress(field);
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

QWidget* downloadButton(std::function<void()> onPressed)
{
    QPushButton* button = blackRoundIconButton(kCertificateDownloadIcon, kDownloadButtonSize,
                                               QStringLiteral("certificateDownload"), std::move(onPressed));
    button->setToolTip(QStringLiteral("Download"));
    return button;
}

// In place of a PDF, which the in-app page cannot draw and would leave
// blank: what the certificate is and how to get it.
QWidget* certificatePdfNote()
{
    auto* note = new QLabel(QStringLiteral("Your certificate is ready as a PDF document.\n"
                                           "Use the download button to save it, then open it in your PDF viewer."));
    note->setObjectName(QStringLiteral("certificatePdfNote"));
    note->setTextFormat(Qt::PlainText);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setContentsMargins(24, 24, 24, 24);
    applyTextStyle(note, {.fontSize = 16, .fontWeight = 500});
    return note;
}

// Looks at the path alone, in either case: an address ending in "/c.PDF?v=1" counts as a PDF, one
// ending in "/view?file=c.pdf" does not.
bool isPdfAddress(const QString& address)
{
    return QUrl(address).path().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

} // namespace

std::optional<QString> inAppWebAddress(const QString& field)
{
    // Trimmed before the check, since strict parsing does not repair stray characters around the
    // address.
    const QString address = Security::decrypt(field).trimmed();
    if (!tk::isAllowedUrl(QUrl(address, QUrl::StrictMode)))
        return std::nullopt;
    return address;
}

CertificateScreen::CertificateScreen(QString certificateUrl, DownloadHelper::SavePathChooser choosePath,
                                     QWidget* parent)
    : tk::Screen(parent), m_certificateUrl(std::move(certificateUrl)), m_choosePath(std::move(choosePath))
{
    setObjectName(QStringLiteral("CertificateScreen"));
}

QWidget* CertificateScreen::build()
{
    const std::optional<QString> address = certificateAddress(m_certificateUrl);
    if (!address) {
        // Told and closed once the page is up, so the pop takes this page.
        QTimer::singleShot(0, this, [this] {
            // The timer is bound to this page and does not fire once the page is destroyed.
            tk::guarded([this] {
                UIHelper::showMessage(this, QStringLiteral("Error opening certificate"));
                tk::Navigator& navigator = tk::Navigator::of(this);
                // Pops only while this page is the top route; otherwise the pop would close
                // whatever had been opened over it.
                if (const tk::Route* top = navigator.routes().empty() ? nullptr : navigator.routes().back();
                    top && top->content() == this)
                    navigator.pop();
            });
        });
        // An empty body stands in until the timer has closed the page.
        return new CustomScaffold({.body = new QWidget, .showAppBar = true});
    }
    QWidget* download = downloadButton([this] { tk::detach(exportCertificate()); });
    if (isPdfAddress(*address))
        return new CustomScaffold({.body = certificatePdfNote(), .showAppBar = true, .floatingActionButton = download});
    // MyWebView brings its own app bar, so the scaffold around it shows none.
    return new CustomScaffold({.body = new MyWebView({.url = *address, .showAppBar = true}),
                               .showAppBar = false,
                               .floatingActionButton = download});
}

QCoro::Task<> CertificateScreen::exportCertificate()
{
    // The export may outlast the page, so the page is checked again before the dialog.
    const QPointer<CertificateScreen> guard(this);
    QString message;
    try {
        // A field that does not decipher throws here, and a refused address throws just below;
        // both end in the general handler as an export error.
        const std::optional<QString> address = inAppWebAddress(m_certificateUrl);
        if (!address)
            throw std::runtime_error("The certificate's address is not a web address");
        QString fileName = QStringLiteral("Certificate");
        QString url = *address;
        DownloadHelper::ExportSources sources;
        // A copy is moved into the call, so m_choosePath is still there for the next download.
        DownloadHelper::SavePathChooser choosePath = m_choosePath;
        const QString path =
            co_await DownloadHelper::exportToDevice(this, std::move(fileName), DownloadContentType::pdf, std::move(url),
                                                    std::move(sources), std::move(choosePath));
        // The path goes on a line of its own below the text.
        message = QStringLiteral("Certificate exported successfully : \n") + path + u' ';
    } catch (const UserCancelledExportException&) {
        // This handler has to stand before the general one, or a dismissed save dialog would be
        // reported as an error.
        co_return;
    } catch (...) {
        message = QStringLiteral("Error exporting Certificate");
    }
    if (guard)
        tk::detach(UIHelper::showDialogMessage(guard, message));
}
