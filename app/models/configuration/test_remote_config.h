#pragma once

#include "app/models/configuration/configured_tab.h"
#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// The keys of the "test" section, in the record's order.
#define LINDMAR_TEST_REMOTE_CONFIG_FIELDS(X)                                                                           \
    X(RemoteText, TOP_SCORERS_ENABLED)                                                                                 \
    X(RemoteText, PREVIOUS_YEAR_IN_TEST_SERIES)                                                                        \
    X(RemoteText, SHOW_TEST_RESULT_SHARE)                                                                              \
    X(RemoteText, ENABLE_MY_TEST_SERIES)                                                                               \
    X(RemoteText, APP_DETAILS_IN_RESULT)                                                                               \
    X(RemoteText, PHOTO_IN_TOP_SCORERS)                                                                                \
    X(RemoteText, TEST_TERMS_DIALOG)                                                                                   \
    X(RemoteText, TEST_READ_MORE_QUESTION)                                                                             \
    X(RemoteText, TELEGRAM_IN_TEST_SERIES)                                                                             \
    X(RemoteText, TELEGRAM_IN_TEST_TITLE)                                                                              \
    X(RemoteText, COMBINED_IN_RESULT)                                                                                  \
    X(RemoteText, GENERATE_SECTION_RESULT)                                                                             \
    X(RemoteText, PREVIOUS_YEAR_TAB_TITLE)                                                                             \
    X(RemoteText, MATHS_VIEW_ENABLED)                                                                                  \
    X(RemoteText, WEBVIEW_WIDE_VIEWPORT)                                                                               \
    X(RemoteText, SHOW_REPORT_IN_FULL_SOLUTION)                                                                        \
    X(RemoteText, APLHABETIC_TEST_OPTIONS)                                                                             \
    X(RemoteText, HIDE_TEST_DURATION)                                                                                  \
    X(RemoteText, HIDE_TEST_BUTTONS_ON_LOCK)                                                                           \
    X(RemoteText, TEST_SERIES_VIEW_DEMO)                                                                               \
    X(RemoteText, SHOW_EXTRA_SUMMARY)                                                                                  \
    X(RemoteText, SHOW_TEST_LANGUAGE_SELECTOR)                                                                         \
    X(RemoteText, SHOW_SUBMIT_IN_BOTTOM)                                                                               \
    X(RemoteText, TEST_TITLE_POSITION)                                                                                 \
    X(RemoteText, TEST_PDF_POSITION)                                                                                   \
    X(RemoteText, TEST_SUBJECTIVE_POSITION)                                                                            \
    X(RemoteText, TEST_TELEGRAM_POSITION)                                                                              \
    X(RemoteText, TEST_TITLE_TITLE)                                                                                    \
    X(RemoteText, TEST_PDF_TITLE)                                                                                      \
    X(RemoteText, TEST_SUBJECTIVE_TITLE)                                                                               \
    X(RemoteText, TEST_TELEGRAM_TITLE)                                                                                 \
    X(RemoteText, SHOW_UNCATEGORIZED_SUBJECT)                                                                          \
    X(RemoteText, HIDE_TEST_SUBJECTIVE_RESULT_DATE)                                                                    \
    X(RemoteText, SHOW_TEST_EXIT_POPUP)                                                                                \
    X(RemoteText, ENABLE_NEW_UI_TOP_SCORER)                                                                            \
    X(RemoteText, TEST_RESULT_NEW_UPDATED_UI)                                                                          \
    X(RemoteText, ENABLE_TEST_BOOKMARK)                                                                                \
    X(RemoteText, PRETEST_USER_DATA_COLLECTION_TEST_SERIES)

// The "test" section of the remote configuration: switches of the test
// series, test and result screens, one member per key, named after it.
// Switches are on for exactly "1" (isOn), except that the subject grid keeps
// the uncategorized subject and the result dialog opens the newer result
// screen unless SHOW_UNCATEGORIZED_SUBJECT and TEST_RESULT_NEW_UPDATED_UI are
// exactly "0" (isNotZero).
struct TestRemoteConfig final {
    enum class Tab { tests, testPdfs, subjectiveTests, telegram };

    LINDMAR_TEST_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // The tabs of a test series' tests screen by position, ascending; equal
    // positions keep the order of Tab. A position that is absent or not a
    // whole number is 0, 1, 2 and 3 in that order; titles default to
    // "Test Title", "Test Pdf", "Test Subjective" and "Telegram". The Telegram
    // tab is there only when TELEGRAM_IN_TEST_TITLE is on. The screen leaves
    // out the tabs it has nothing to show in.
    [[nodiscard]] QList<ConfiguredTab<Tab>> testSeriesTabs() const;

    // Whether starting a test of the series first asks the pre-test data
    // sheet: the id is one of the comma-separated ids of
    // PRETEST_USER_DATA_COLLECTION_TEST_SERIES, compared whole and untrimmed.
    [[nodiscard]] bool collectsPretestDataFor(const QString& testSeriesId) const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static TestRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestRemoteConfig&, const TestRemoteConfig&) = default;
};
