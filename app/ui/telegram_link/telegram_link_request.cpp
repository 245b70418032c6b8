#include "app/ui/telegram_link/telegram_link_request.h"

#include "app/api/network_helper.h"
#include "app/helpers/logging_helper.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>

namespace telegram_link {

QCoro::Task<std::optional<CustomResponseModel>> request(QString itemId, QString itemType)
{
    tk::Json queries = tk::Json::object();
    queries["item_type"] = itemType.toStdString();
    queries["item_id"] = itemId.toStdString();
    try {
        const NetworkHelper api;
        CustomResponseModel answer = co_await api.getTelegramLink(std::move(queries));
        co_return answer;
    } catch (...) {
        dLog(QStringLiteral("Telegram link not fetched: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
    co_return std::nullopt;
}

std::optional<ReadyLink> readReadyLink(const CustomResponseModel& answer)
{
    const tk::Json& data = answer.data;
    const auto unread = [](const char* why) {
        dLog(QStringLiteral("Telegram link answer not read: ") + QString::fromLatin1(why));
        return std::nullopt;
    };
    if (!data.is_object())
        return unread("no data object");
    ReadyLink ready;
    if (const auto link = data.find("invite_link"); link != data.end() && !link->is_null()) {
        if (!link->is_string())
            return unread("invite_link is not a text");
        ready.inviteLink = QString::fromStdString(link->get<std::string>());
    }
    if (const auto verified = data.find("is_pan_varified"); verified != data.end() && !verified->is_null()) {
        if (!verified->is_boolean())
            return unread("is_pan_varified is not a boolean");
        ready.panVerified = verified->get<bool>();
    }
    return ready;
}

} // namespace telegram_link
