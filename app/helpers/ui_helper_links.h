#pragma once

#include <QMap>
#include <QString>
#include <QWidget>
struct SocialLinkModel;
enum class AppLinkType;

// Leaving the app: web links, calls, WhatsApp chats and new e-mails open in
// the desktop's applications through the URL opener (platform/os/
// url_opener.h), which lets only its allowed schemes out; the app never
// shows these addresses itself. Sharing shows the shared text in a dialog
// with a copy button, as this desktop has no share sheet. Messages go to the
// navigator nearest to `context`; showing one throws std::logic_error when
// it has none.
namespace UIHelper {

// Opens `url`; couldNotOpen(url) when it is refused or the desktop cannot
// open it. Throws tk::FormatError when the text is not a URI.
void openLinks(const QWidget* context, const QString& url);

// Opens a link the server wrote: only a web page over https (plain http to a
// loopback address) leaves the app, never one that starts a desktop program
// or goes out in the clear; any other, and a text that is no URI, shows
// couldNotOpen(link).
void openServerLink(const QWidget* context, const QString& link);

// "Could not open " and what the user may see of `address`: its host, or
// its scheme when it has none ("javascript:"), else "link". Never its path
// or query, which may carry a one-time token.
[[nodiscard]] QString couldNotOpen(const QString& address);

// Dials `phoneNumber` (a tel address), with India's "+91 " in front unless
// the number starts with "+"; "Could not open call" when that fails.
void openCall(const QWidget* context, const QString& phoneNumber);

// Opens a WhatsApp chat: a text that starts with "http" is the chat's link
// as it is; any other is a phone number, given "+91" in front unless it
// starts with that (blanks aside), and opened at WhatsApp's click-to-chat
// address. A failure shows nothing. Throws tk::FormatError when the result
// is not a URI.
void openWhatsapp(const QString& phoneNumberOrLink);

// Opens a new e-mail to `email` with the subject "Add Your Subject"; "Could
// not open email" when that fails.
void openEmail(const QWidget* context, const QString& email);

// Opens `link` by its kind: phone links dial, e-mail links write, WhatsApp
// links chat, every other kind opens as a web link through openServerLink.
// A WhatsApp chat given as a link opens only under the same rule, and a
// refused one shows nothing, as a chat that fails to open does. Throws
// std::invalid_argument for a link without a URL.
void openSocialLinks(const QWidget* context, const SocialLinkModel& link);

// Opens the app's page in the store, the one of FlavorConfig.appId; gives no
// feedback, and does nothing while the flavor names no store id.
void openStoreListing();

// What a share control may carry besides the item.
struct ShareWidgetOptions {
    // Taken over and not shown.
    QWidget* customShareWidget = nullptr;
    QMap<QString, QString> queryParam;
    QString streamId;
};

// A share control for the item: a tap runs generateApplink with these
// arguments from where the control sits. It shows nothing and takes no room,
// so in this build nobody reaches it. A new parentless widget.
[[nodiscard]] QWidget* buildShareWidget(AppLinkType type, const QString& itemId, const QString& itemTitle,
                                        ShareWidgetOptions options = {});

// Shares the app link of an item. Only live classes have links: the flavor's
// link domain, "live", "/" and `streamId`; without a link domain, and for
// the other kinds, "Dynamic link domain is not configured yet." is shown
// instead.
void generateApplink(AppLinkType type, const QWidget* context, const QString& itemId,
                     const QMap<QString, QString>& queryParam, const QString& streamId, const QString& itemTitle);

// The home bar's search control: the flavor's search icon, whose tap opens
// the global search (with its flag on), while the stored remote
// configuration's "TOOLBAR_SEARCH" is exactly "1" and the app is not in
// review mode; otherwise an empty box of no size, also when the stored
// configuration cannot be read. It reads the configuration when made and
// at each rebuild().
class SearchButton final : public QWidget {
    Q_OBJECT

public:
    explicit SearchButton(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SearchButton)

    // Shows what the stored configuration says now. The dashboard controller
    // has it called once it has handed over the cached configuration.
    void rebuild();
    // The icon button, or null while the control is an empty box.
    [[nodiscard]] QWidget* icon() const { return m_icon; }

private:
    QWidget* m_icon = nullptr;
};

// A new parentless SearchButton.
[[nodiscard]] SearchButton* buildSearchButton();

// The home bar's cart control: an empty box, as this flavor has no cart
// (FlavorConfig.enableAddToCart is off).
[[nodiscard]] QWidget* buildCartButton();

} // namespace UIHelper

namespace UIHelper {

// Shares `text` through the desktop's stand-in for a share sheet.
void shareText(const QWidget* context, const QString& text);

} // namespace UIHelper
