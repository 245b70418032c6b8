/*
 * Opens a test by its id on a new screen, under the user id held in local storage.
 */
#include "app/helpers/test_helper.h"

#include "app/helpers/page_route.h"
#include "app/screens/test_series/test_title_by_id_screen.h"
#include "app/storage/local_repo.h"

void TestHelper::openTest(const QWidget* context, bool bought, const QString& testId, const QString& thumbnail)
{
    moveTo(context, new TestTitleByIdScreen(testId, LocalRepo().getUserId(), thumbnail, bought));
}
