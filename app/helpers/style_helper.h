#pragma once

#include "app/config/style/axis.h"
#include "app/config/style/edge_insets.h"
#include "app/config/style/linear_gradient.h"
#include "app/config/style/text_style.h"
#include "app/helpers/button_style.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QStackedWidget;
class QWidget;
struct AllCourseData;
struct CourseRecordData;
struct MyCourseData;

// The one place that picks, per client build, which variant of a shared
// screen, card or style to use. Every operation reads FlavorConfig when it
// is called: its flavor's position in Flavors and its theme's position in
// Themes; a position no table names gets the default, as this build's
// flavor and theme do everywhere. Screens and cards are new parentless
// widgets made through ScreenFactories. Throws std::logic_error before the
// flavor configuration exists.
//
// Records whose types do not exist yet are passed as a QVariant holding the
// record; the parameter's comment names it.
namespace StyleHelper {

// Style values.

// Page titles: size 22, weight 500, in FlavorConfig.defaultAppBarIconColor.
// Made on first use and shared afterwards.
[[nodiscard]] const TextStyle& mainHeadingStyle();
// FlavorConfig.primaryColor with corners of 8. Made on first use and shared
// afterwards.
[[nodiscard]] const ButtonStyle& primaryButtonStyle();
// The login, OTP, sign-up, reset-password and guest-login buttons, by theme.
[[nodiscard]] ButtonStyle loginButtonStyle();
// The gradient buttons add to their plain style: FlavorConfig.buttonGradient,
// none in this build.
[[nodiscard]] std::optional<LinearGradient> enhanceButtonStyle();
// The insets of the login, OTP, sign-up and reset-password forms:
// FlavorConfig.overAllPadding, else 15 at the sides and 5 above and below.
[[nodiscard]] EdgeInsets overAllPadding();
// A small black "View PDF" button running `onPressed`; disabled without it.
[[nodiscard]] QWidget* primaryPDFButton(std::function<void()> onPressed = {});
// The same labelled "View PDF 2".
[[nodiscard]] QWidget* primaryPDFButton2(std::function<void()> onPressed = {});

// Screens and cards. "None" results are null.

// Shown when nobody is signed in and after logout.
[[nodiscard]] QWidget* getCustomWelcomeScreen();
// `identifier`: the e-mail or phone the OTP was sent to.
[[nodiscard]] QWidget* getOTPRegistrationScreen(const QString& identifier);
// The default card opens its course with the parent "-1", whatever
// `initialParentId` is; only the client variants use it.
[[nodiscard]] QWidget* getFolderLevelCourseCard(const AllCourseData& course,
                                                const QString& initialParentId = QStringLiteral("-1"));
// `item` is the folder to open in `course`.
[[nodiscard]] QWidget* getSubFolderContentScreen(const CourseRecordData& item, const AllCourseData& course);
// `liveClass`: a CourseLiveData; `isLive`: the card offers its watch button.
[[nodiscard]] QWidget* getLiveUpcommingCard(const QVariant& liveClass, bool isLive);
// `featuredClass`: a FeaturedClassData.
[[nodiscard]] QWidget* getFeaturedVideoCard(const QVariant& featuredClass);
// `contentType`: a DownloadContentType (video or PDF); `download`: a
// CombinedDownloadData row.
[[nodiscard]] QWidget* getDownloadsCard(const QVariant& contentType, const QVariant& download);
// `notification`: a stored push notification; `text` is empty when the
// caller has none.
[[nodiscard]] QWidget* getNotificationCard(const QVariant& notification, const QString& text);
// `product`: a StoreData.
[[nodiscard]] QWidget* getStoreCard(const QVariant& product);
// The extra first row of the folder-course lists; none in this build.
[[nodiscard]] QWidget* getLeadingCustomWidgetForFolderCourses();
// Shown before recorded videos; none in this build, which goes on as if the
// disclaimer had been accepted.
[[nodiscard]] QWidget* getVideoDisclaimerScreen();
// Opened once a payment has gone through.
[[nodiscard]] QWidget* getPaymentSuccessScreen();
// The first screen after a sign-in or registration: brings the app
// settings up to date first, then hands back a new screen for the caller to
// open with the stack cleared. A failed step is written to the debug log and
// skipped; it never fails.
[[nodiscard]] QCoro::Task<QWidget*> handlePostAuthenticationFlow();
[[nodiscard]] QWidget* getCustomCourseOverviewScreen(const AllCourseData& course);
// The bar above a folder course's tabs, one tab per title; it shows and
// follows the current page of `pages`, the tab controller. Throws
// std::logic_error without pages.
[[nodiscard]] QWidget* getFolderCourseTabBar(QStackedWidget* pages, const QStringList& tabs);
// `searchResult`: the catalogue course shown when there is no `myCourse`;
// `expirySwitch` "1" shows expiry dates.
[[nodiscard]] QWidget* getMyCourseCard(const std::optional<MyCourseData>& myCourse,
                                       const std::optional<AllCourseData>& searchResult, const QString& expirySwitch);
[[nodiscard]] QWidget* getTestSeriesCard(const QString& id, const QString& logo, const QString& title,
                                         bool isTestPass = false);
// `completedIds`: the ids of the items the user finished, or none.
[[nodiscard]] QWidget* getFolderCourseContentCard(const CourseRecordData& item, const AllCourseData& course,
                                                  const std::optional<QStringList>& completedIds);
// `direction`, the list's scroll direction, is not passed on.
[[nodiscard]] QWidget* getFolderCourseContentDemoCard(const CourseRecordData& item, const AllCourseData& course,
                                                      Axis direction);
// `contentType`: the folder's FolderContentType filter; not passed on.
[[nodiscard]] QWidget* getSubFolderContentCard(const CourseRecordData& item, const AllCourseData& course,
                                               const QVariant& contentType,
                                               const std::optional<QStringList>& completedIds);
[[nodiscard]] QWidget* getRecordedVideoCard(const CourseRecordData& item, bool isPurchased, bool isFree,
                                            bool isFolderCourse, const AllCourseData& course);
// `room`: a GroupChatRoomModel; `isFolderCourse`: the room list's folder flag.
[[nodiscard]] QWidget* getGroupChatRoomCard(const AllCourseData& course, const QVariant& room, bool isFolderCourse);
// `quickLink`: a QuickLinkData.
[[nodiscard]] QWidget* getQuickLinksCard(const QVariant& quickLink);

} // namespace StyleHelper
