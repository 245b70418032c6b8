#include "app/screens/omr_test/omr_pdf_viewer.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/quizzes/test_omr_model.h"

#include <QVariantMap>

namespace {

QVariantMap omrPdfGrouping()
{
    return {{QStringLiteral("thumbnail"), QString()},
            {QStringLiteral("name"), QStringLiteral("Others")},
            {QStringLiteral("type"), QStringLiteral("others")}};
}

} // namespace

namespace omr_pdf_viewer {

QWidget* paperPanel(const TestOmrModel& record, const QString& link)
{
    // (grouping, title, id, link, save flag, hide the save options, app bar)
    return ScreenFactories::shared().make(
        {ScreenId::MyPDFViewer, {omrPdfGrouping(), record.title, record.id, link, QString(), true, false}});
}

void open(const QWidget* context, const TestOmrModel& record, const QString& link)
{
    moveTo(context, ScreenFactories::shared().make(
                        {ScreenId::MyPDFViewer, {omrPdfGrouping(), record.title, record.id, link, record.saveFlag}}));
}

} // namespace omr_pdf_viewer
