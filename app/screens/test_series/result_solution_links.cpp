/*
 * Gathers a test record's solution addresses into one comparable value, and opens an address
 * chosen from it. Each address passes through solutionAddress, which settles null, blank and
 * padded values, so later code only has to test for an empty text.
 */
#include "app/screens/test_series/result_solution_links.h"

#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/test_series/result_figures.h"
#include "toolkit/text/dart_text.h"

#include <QUrl>

namespace {

// The record's address, or the empty text when it is blank.
QString solutionAddress(const tk::Json& value)
{
    const QString text = value.is_null() ? QString() : tk::dartText(value);
    return UIHelper::isStringNOE(text) ? QString() : text.trimmed();
}

} // namespace

ResultSolutionLinks ResultSolutionLinks::of(const TestTitleData& test)
{
    ResultSolutionLinks links;
    // The optional is set even when the address is empty, so a caller can tell a switched-off
    // picture from one that has no address.
    if (result_figures::switchOn(test.showSolutionsImage))
        links.image = solutionAddress(test.testSolutionsImage);
    // This address has no switch of its own and is filled whenever the record holds one.
    links.solutionLink = solutionAddress(test.testSolutionsLink);
    if (result_figures::switchOn(test.showSolutionsVideo))
        links.video = solutionAddress(test.testSolutionsVideo);
    if (result_figures::switchOn(test.showSolutionsPdf)) {
        const QString first = solutionAddress(test.testSolutionsPdf);
        const QString second = solutionAddress(test.testSolutionsPdf2);
        if (!first.isEmpty())
            links.pdfs.append({QStringLiteral("View PDF"), first});
        if (!second.isEmpty())
            links.pdfs.append({first.isEmpty() ? QStringLiteral("View PDF") : QStringLiteral("View PDF 2"), second});
    }
    return links;
}

namespace result_solutions {

void openSolutionLink(const QWidget* context, const QString& url)
{
    // An address without a scheme yields an empty one here, so it ends in the message and never
    // reaches openLinks.
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme != u"http" && scheme != u"https" && scheme != u"mailto") {
        UIHelper::showMessage(context, UIHelper::couldNotOpen(url));
        return;
    }
    UIHelper::openLinks(context, url);
}

} // namespace result_solutions
