#include "app/storage/local_repo.h"

#include "app/models/live/live_comment_model.h"
#include "app/models/notifications/push_notification.h"
#include "app/models/payments/cart_data.h"
#include "app/models/payments/discount_data_model.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/format_error.h"

#include <optional>

namespace {

namespace keys = local_repo_keys;

PushNotification notification(const QString& id, const QString& body = QStringLiteral("New class"))
{
    return {.body = body, .title = QStringLiteral("Lindmar"), .notificationId = id};
}

// `count` notifications "0" to count - 1, stored as the history holds them.
void storeHistory(int count)
{
    QStringList history;
    for (int index = 0; index < count; ++index) {
        PushNotification stored = notification(QString::number(index));
        stored.receivedAt = index;
        history.append(stored.toJson());
    }
    (void)LocalRepo::writeTextList(keys::kPushNotifications, history);
}

QStringList ids(const QList<PushNotification>& notifications)
{
    QStringList list;
    for (const PushNotification& each : notifications) {
        list.append(each.notificationId.value_or(QStringLiteral("none")));
    }
    return list;
}

QList<LiveCommentModel> messages(int count)
{
    QList<LiveCommentModel> list;
    for (int number = 1; number <= count; ++number) {
        list.append({.postedAt = number,
                     .userComment = QString::number(number),
                     .userId = QStringLiteral("41"),
                     .userName = QStringLiteral("Asha")});
    }
    return list;
}

class NotificationHistoryTest : public LocalRepoTest {
protected:
    ts::FakeClock clock;
};

TEST_F(NotificationHistoryTest, AFullHistoryKeepsTheLastHundredAndTheCounterStillRises)
{
    storeHistory(100);
    (void)LocalRepo::writeInteger(keys::kUnseenNotificationsCount, 100);

    EXPECT_TRUE(saved(LocalRepo().addNotification(notification(QStringLiteral("new")))));
    const QList<PushNotification> history = LocalRepo().getNotifications();
    ASSERT_EQ(history.size(), 100);
    EXPECT_EQ(history.constFirst().notificationId, QStringLiteral("1")) << "the oldest went";
    EXPECT_EQ(history.constLast().notificationId, QStringLiteral("new"));
    EXPECT_EQ(history.constLast().receivedAt, clock.now().toMSecsSinceEpoch());
    EXPECT_EQ(LocalRepo::readOptInteger(keys::kUnseenNotificationsCount), 101);
}

TEST_F(NotificationHistoryTest, TheSameIdTitleAndBodyIsStoredOnce)
{
    storeHistory(1);
    const QStringList before = *LocalRepo::readOptTextList(keys::kPushNotifications);
    EXPECT_TRUE(saved(LocalRepo().addNotification(notification(QStringLiteral("0")))));
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kPushNotifications), before) << "not even restamped";
    EXPECT_FALSE(LocalRepo::hasKey(keys::kUnseenNotificationsCount));

    (void)LocalRepo().addNotification(notification(QStringLiteral("0"), QStringLiteral("Another body")));
    PushNotification untitled = notification(QStringLiteral("0"));
    untitled.title.reset();
    (void)LocalRepo().addNotification(untitled);
    (void)LocalRepo().addNotification(untitled);
    EXPECT_EQ(ids(LocalRepo().getNotifications()), QStringList(3, QStringLiteral("0")));
    EXPECT_EQ(LocalRepo::readOptInteger(keys::kUnseenNotificationsCount), 2);
}

TEST_F(NotificationHistoryTest, MarkingAllReadKeepsWhatDoesNotReadAndClearingKeepsTheCounter)
{
    EXPECT_TRUE(saved(LocalRepo().markAllNotificationsAsRead()));
    EXPECT_FALSE(LocalRepo::hasKey(keys::kPushNotifications)) << "nothing written for no history";

    PushNotification read = notification(QStringLiteral("r"));
    read.isRead = true;
    const QString unreadable = QStringLiteral(R"({"body":"no type"})");
    (void)LocalRepo::writeTextList(keys::kPushNotifications,
                                   {notification(QStringLiteral("u")).toJson(), unreadable, read.toJson()});
    EXPECT_TRUE(saved(LocalRepo().markAllNotificationsAsRead()));
    const QStringList marked = *LocalRepo::readOptTextList(keys::kPushNotifications);
    ASSERT_EQ(marked.size(), 3);
    EXPECT_TRUE(PushNotification::fromJson(marked[0]).isRead);
    EXPECT_EQ(marked[1], unreadable);
    EXPECT_EQ(marked[2], read.toJson());
    EXPECT_THROW((void)LocalRepo().getNotifications(), tk::FormatError) << "an unreadable entry fails the read";

    (void)LocalRepo::writeInteger(keys::kUnseenNotificationsCount, 3);
    (void)LocalRepo().clearNotification();
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kPushNotifications), QStringList());
    EXPECT_EQ(LocalRepo::readOptInteger(keys::kUnseenNotificationsCount), 3);
}

TEST_F(LocalRepoTest, TrimmingLocalChatKeepsTheLastHundredAndWritesNothingBelow)
{
    const LocalRepo repo;
    const QString key = QStringLiteral("live-9");
    (void)repo.saveLocalChatMessages(key, messages(150));
    (void)repo.trimLocalChatMessages(key);
    EXPECT_EQ(repo.getLocalChatMessages(key), messages(150).mid(50));

    const QString stored = LocalRepo::readText(keys::localChatMessages(key));
    EXPECT_TRUE(saved(repo.trimLocalChatMessages(key)));
    EXPECT_EQ(LocalRepo::readText(keys::localChatMessages(key)), stored);

    for (const char* unreadable : {"[{", R"([{"userComment":"no sender"}])"}) {
        (void)LocalRepo::writeText(keys::localChatMessages(key), QString::fromUtf8(unreadable));
        EXPECT_TRUE(repo.getLocalChatMessages(key).isEmpty()) << unreadable;
    }
}

TEST_F(LocalRepoTest, CheckoutRecordsReadBackAndBlankTextsReadByTheirRules)
{
    const LocalRepo repo;
    const DiscountDataModel coupon = DiscountDataModel::fromJson(samples::couponJson());
    const CartData cart = CartData::fromJson({{"items", tk::Json::array({{{"id", "12"}, {"type", 1}}})}});

    EXPECT_TRUE(saved(repo.updateCart(cart)));
    (void)repo.setDiscountModel(coupon);
    EXPECT_TRUE(saved(repo.setAppliedCoupon(QStringLiteral("12"), coupon)));
    EXPECT_EQ(repo.getCartData(), cart);
    EXPECT_EQ(repo.getDiscountModel(), coupon);
    EXPECT_EQ(repo.getAppliedCoupon(QStringLiteral("12")), coupon);

    EXPECT_TRUE(saved(repo.clearAppliedCoupon(QStringLiteral("12"))));
    EXPECT_TRUE(saved(repo.clearAppliedCoupon(QStringLiteral("12")))) << "nothing to clear";
    EXPECT_EQ(repo.getAppliedCoupon(QStringLiteral("12")), std::nullopt);

    for (const QString& key : {keys::kCart, keys::kDiscountModel}) {
        (void)LocalRepo::writeText(key, QStringLiteral("  "));
    }
    EXPECT_EQ(repo.getCartData(), std::nullopt);
    EXPECT_THROW((void)repo.getDiscountModel(), tk::FormatError) << "only a missing discount is none";
    (void)repo.remove(keys::kDiscountModel);
    EXPECT_EQ(repo.getDiscountModel(), std::nullopt);
}

} // namespace
