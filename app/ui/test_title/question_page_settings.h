#pragma once

#include <QString>

#include <functional>

class QuestionPageController;
struct ConfigurationModel;
struct TestTitleData;

// What every page of the exam's question pager draws by: the switches of
// the remote configuration and of the test that the pages read.
struct QuestionPageSettings final {
    // Every fragment in the web view (the basic section's
    // "WEBVIEW_IN_TEST_IOS" "1").
    bool webViewForAllHtml = false;
    // Options labelled A, B, … ("APLHABETIC_TEST_OPTIONS" "1") rather than 1, 2, ….
    bool alphabeticOptions = false;
    // A "Submit Test" button in the stats row ("SHOW_SUBMIT_IN_BOTTOM" "1").
    bool showSubmitInBottom = false;
    // Typed answers may hold letters (a CTET test).
    bool lettersAllowed = false;
    QString testId;
    QString testSeriesId;
    // The exam's pager position, which "Mark & Next" moves; it outlives the
    // pages.
    QuestionPageController* pageController = nullptr;
    // What "Submit Test" opens: the exam's submission dialog.
    std::function<void()> onSubmitTest;

    // The settings of `test` under the remote configuration `configuration`
    // (none before it was fetched) and the cached one's basic section.
    [[nodiscard]] static QuestionPageSettings of(const ConfigurationModel* configuration,
                                                 const ConfigurationModel* cached, const TestTitleData& test);
};
