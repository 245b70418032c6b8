#include "app/ui/linked_text.h"

#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/tiles/notification_text_view.h"
#include "toolkit/async/uncaught_error.h"

#include <QPointer>

#include <exception>
#include <memory>
#include <utility>

namespace {

void openTappedLink(const QPointer<QWidget>& context, const QString& link)
{
    if (!context || link.trimmed().isEmpty())
        return;
    try {
        UIHelper::openLinks(context, link);
    } catch (const std::exception&) {
        UIHelper::showMessage(context, UIHelper::couldNotOpen(link));
    }
}

} // namespace

QWidget* linkedText(const QString& html, const TextStyle& style, bool breakLongWords)
{
    auto document = std::make_unique<ResourcelessDocument>();
    document->setHtml(html);
    auto* view = new NotificationTextView(std::move(document), html, breakLongWords);
    applyTextStyle(view, style);
    QObject::connect(
        view, &NotificationTextView::linkActivated, view,
        [view = QPointer<QWidget>(view)](const QString& link) { tk::guarded([&] { openTappedLink(view, link); }); });
    return view;
}
