#pragma once

#include "app/models/configuration/configured_tab.h"
#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// The keys of the "current_affairs" section, in the record's order.
#define LINDMAR_CURRENT_AFFAIRS_REMOTE_CONFIG_FIELDS(X)                                                                \
    X(RemoteText, VIDEOS_IN_CURRENT_AFFAIRS)                                                                           \
    X(RemoteText, VIDEOS_CURRENT_AFFAIRS_POSITION)                                                                     \
    X(RemoteText, DAILY_IN_CURRENT_AFFAIRS)                                                                            \
    X(RemoteText, DAILY_CURRENT_AFFAIRS_POSITION)                                                                      \
    X(RemoteText, MONTHLY_IN_CURRENT_AFFAIRS)                                                                          \
    X(RemoteText, MONTHLY_CURRENT_AFFAIRS_POSITION)                                                                    \
    X(RemoteText, QUIZ_IN_CURRENT_AFFAIRS)                                                                             \
    X(RemoteText, QUIZ_CURRENT_AFFAIRS_POSITION)                                                                       \
    X(RemoteText, PDF_IN_CURRENT_AFFAIRS)                                                                              \
    X(RemoteText, PDF_CURRENT_AFFAIRS_POSITION)                                                                        \
    X(RemoteText, BYTES_IN_CURRENT_AFFAIRS)                                                                            \
    X(RemoteText, BYTES_CURRENT_AFFAIRS_POSITION)                                                                      \
    X(RemoteText, VIDEOS_IN_CURRENT_AFFAIRS_TITLE)                                                                     \
    X(RemoteText, DAILY_IN_CURRENT_AFFAIRS_TITLE)                                                                      \
    X(RemoteText, MONTHLY_IN_CURRENT_AFFAIRS_TITLE)                                                                    \
    X(RemoteText, QUIZ_IN_CURRENT_AFFAIRS_TITLE)                                                                       \
    X(RemoteText, PDF_IN_CURRENT_AFFAIRS_TITLE)                                                                        \
    X(RemoteText, BYTES_IN_CURRENT_AFFAIRS_TITLE)

// The "current_affairs" section of the remote configuration: the tabs of the
// current-affairs screen, one member per key, named after it.
struct CurrentAffairsRemoteConfig final {
    enum class Tab { bytes, videos, pdf, daily, monthly, quiz };

    LINDMAR_CURRENT_AFFAIRS_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // The tabs switched on ("1"), by position, ascending; equal positions
    // keep the order of Tab. Titles default to "Bytes", "Videos", "PDF",
    // "Daily", "Monthly" and "Quiz". The server gives every tab it switches
    // on a whole-number position; one without comes last rather than failing
    // the screen.
    [[nodiscard]] QList<ConfiguredTab<Tab>> shownTabs() const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static CurrentAffairsRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CurrentAffairsRemoteConfig&, const CurrentAffairsRemoteConfig&) = default;
};
