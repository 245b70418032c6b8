#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;
struct TestTitleData;

// The solution material a test record offers on its result screens, and
// where each opens.
struct ResultSolutionLinks final {
    struct Pdf {
        QString label;
        QString url;
        friend bool operator==(const Pdf&, const Pdf&) = default;
    };

    // Set while "show_solutions_image" is on: the picture's address, empty
    // when the record has none.
    std::optional<QString> image;
    // "test_solutions_link"; empty for none.
    QString solutionLink;
    // "test_solutions_video" while "show_solutions_video" is on; empty for none.
    QString video;
    // While "show_solutions_pdf" is on: "View PDF" for "test_solutions_pdf",
    // then "View PDF 2" for "test_solutions_pdf2" ("View PDF" when it is the
    // only one). Blank addresses give no button.
    QList<Pdf> pdfs;

    [[nodiscard]] static ResultSolutionLinks of(const TestTitleData& test);

    friend bool operator==(const ResultSolutionLinks&, const ResultSolutionLinks&) = default;
};

namespace result_solutions {

// Leaves the app for a web or mail address only (http, https, mailto); any
// other address, or one the desktop cannot open, gives
// UIHelper::couldNotOpen's message.
void openSolutionLink(const QWidget* context, const QString& url);

} // namespace result_solutions
