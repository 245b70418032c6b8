/*
 * Turns the flat "current_affairs" keys into the ordered tab list of the screen, and moves the
 * section to and from JSON through one shared key table. Each tab's switch, title and position are
 * gathered into a TabSetting first; shownTabsInOrder then makes the list from those settings.
 */
#include "app/models/configuration/current_affairs_remote_config.h"

#include "app/models/configuration/section_codec.h"
#include "app/models/configuration/tab_order.h"

namespace {

constexpr auto kCurrentAffairsRemoteConfigFields = [] {
    using Section = CurrentAffairsRemoteConfig;
    return std::array{LINDMAR_CURRENT_AFFAIRS_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

QList<ConfiguredTab<CurrentAffairsRemoteConfig::Tab>> CurrentAffairsRemoteConfig::shownTabs() const
{
    const auto setting = [](Tab kind, const RemoteText& shown, const RemoteText& title, const QString& fallback,
                            const RemoteText& position) {
        // Only an absent title gives way to the fallback: value_or keeps a title that is present
        // but empty. The position is parsed here, so sorting goes by number and "10" comes after
        // "9".
        return TabSetting<Tab>{kind, isOn(shown), title.value_or(fallback), wholeNumber(position)};
    };
    // The entries stand in the order of Tab, not in that of the key list, because this order
    // decides between equal positions. With bytes at "3", videos at "1" and quiz at "3", all
    // switched on, the result is videos, bytes, quiz. A new tab belongs at the same place here as
    // in the enum.
    return shownTabsInOrder<Tab>({
        setting(Tab::bytes, BYTES_IN_CURRENT_AFFAIRS, BYTES_IN_CURRENT_AFFAIRS_TITLE, QStringLiteral("Bytes"),
                BYTES_CURRENT_AFFAIRS_POSITION),
        setting(Tab::videos, VIDEOS_IN_CURRENT_AFFAIRS, VIDEOS_IN_CURRENT_AFFAIRS_TITLE, QStringLiteral("Videos"),
                VIDEOS_CURRENT_AFFAIRS_POSITION),
        setting(Tab::pdf, PDF_IN_CURRENT_AFFAIRS, PDF_IN_CURRENT_AFFAIRS_TITLE, QStringLiteral("PDF"),
                PDF_CURRENT_AFFAIRS_POSITION),
        setting(Tab::daily, DAILY_IN_CURRENT_AFFAIRS, DAILY_IN_CURRENT_AFFAIRS_TITLE, QStringLiteral("Daily"),
                DAILY_CURRENT_AFFAIRS_POSITION),
        setting(Tab::monthly, MONTHLY_IN_CURRENT_AFFAIRS, MONTHLY_IN_CURRENT_AFFAIRS_TITLE, QStringLiteral("Monthly"),
                MONTHLY_CURRENT_AFFAIRS_POSITION),
        setting(Tab::quiz, QUIZ_IN_CURRENT_AFFAIRS, QUIZ_IN_CURRENT_AFFAIRS_TITLE, QStringLiteral("Quiz"),
                QUIZ_CURRENT_AFFAIRS_POSITION),
    });
}

CurrentAffairsRemoteConfig CurrentAffairsRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<CurrentAffairsRemoteConfig>(json, kCurrentAffairsRemoteConfigFields);
}

tk::Json CurrentAffairsRemoteConfig::toJson() const
{
    return writeFields<CurrentAffairsRemoteConfig>(*this, kCurrentAffairsRemoteConfigFields);
}
