#include "app/storage/local_repo.h"

#include "app/models/notifications/push_notification.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>
#include <string>

namespace {

namespace keys = local_repo_keys;

const QString kVideos = QStringLiteral(R"([{"id":"v1","path":"/data/v1.mp4"}])");
const QString kPdfs = QStringLiteral(R"([{"id":"p1","path":"/data/p1.pdf"}])");

QString storedNotification(const char* id, qint64 receivedAt)
{
    PushNotification notification{.body = QStringLiteral("Class at 5"), .notificationId = QString::fromUtf8(id)};
    notification.receivedAt = receivedAt;
    return notification.toJson();
}

// A signed-in user with caches, checkout state, notifications and downloads:
// tasks t1 completed, t2 completed and then failed, t3 completed without a
// flag, t4 failed only.
void fillStore()
{
    (void)LocalRepo::writeText(keys::kAuthorization, QStringLiteral("token-41"));
    (void)LocalRepo::writeText(keys::kUserId, QStringLiteral("41"));
    (void)LocalRepo::writeText(keys::kUserData, QStringLiteral(R"({"userid":"41"})"));
    (void)LocalRepo::writeBool(keys::kGuestMode, true);
    (void)LocalRepo::writeText(keys::kAllCourses, QStringLiteral("[]"));
    (void)LocalRepo::writeText(keys::kCart, QStringLiteral("{}"));
    (void)LocalRepo::writeInteger(QStringLiteral("901"), 125);
    (void)LocalRepo::writeTextList(keys::kPushNotifications,
                                   {storedNotification("n1", 1000), storedNotification("n2", 2000)});
    (void)LocalRepo::writeInteger(keys::kUnseenNotificationsCount, 9);
    // The OMR attempts go with the account, a submission still under way too.
    (void)LocalRepo::writeTextList(keys::kOmrTestData, {QStringLiteral(R"({"id":"7102"})")});
    (void)LocalRepo::writeText(keys::omrSubmission(QStringLiteral("7102")), QStringLiteral(R"({"test_id":"7102"})"));
    const LocalRepo repo;
    (void)repo.setDownloadedVideos(kVideos);
    (void)repo.setDownloadedPdfs(kPdfs);
    for (const char* task : {"t1", "t2", "t3"}) {
        (void)repo.markDownloadAsComplete(QString::fromUtf8(task));
    }
    (void)repo.markDownloadAsFailed(QStringLiteral("t2"));
    (void)repo.remove(QStringLiteral("t3"));
    (void)repo.markDownloadAsFailed(QStringLiteral("t4"));
}

class ClearDataTest : public LocalRepoTest {
protected:
    // The keys in the file, after closing the store as a restart would.
    [[nodiscard]] QStringList keysOnDisk() const
    {
        SharedStore::closeForTesting();
        QStringList keys;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("keys"));
            database.setDatabaseName(path());
            EXPECT_TRUE(database.open());
            QSqlQuery query(QStringLiteral("SELECT key FROM preferences ORDER BY key"), database);
            while (query.next()) {
                keys.append(query.value(0).toString());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("keys"));
        return keys;
    }

    static QStringList sorted(QStringList keys)
    {
        keys.sort();
        return keys;
    }

    const QStringList historyKeys = {keys::kPushNotifications, keys::kUnseenNotificationsCount, keys::kLastLoginUserId};
};

TEST_F(LocalRepoTest, DownloadTasksAreCompletedOnceAndFailLater)
{
    const LocalRepo repo;
    (void)repo.markDownloadAsComplete(QStringLiteral("t1"));
    (void)repo.markDownloadAsComplete(QStringLiteral("t1"));
    (void)repo.markDownloadAsFailed(QStringLiteral("t1"));
    (void)repo.markDownloadAsFailed(QStringLiteral("t2"));
    EXPECT_EQ(repo.getDownloadedStatus(), QStringList{QStringLiteral("t1")});
    EXPECT_EQ(repo.getDownloadStatus(QStringLiteral("t1")), false);
    EXPECT_EQ(repo.getDownloadStatus(QStringLiteral("t2")), false);
    EXPECT_EQ(repo.getDownloadStatus(QStringLiteral("t3")), std::nullopt);

    EXPECT_FALSE(saved(repo.markDownloadAsComplete(keys::kGuestMode)));
    EXPECT_FALSE(LocalRepo::hasKey(keys::kGuestMode));
    EXPECT_EQ(repo.getDownloadedStatus(), QStringList{QStringLiteral("t1")});
    EXPECT_TRUE(saved(repo.remove(QStringLiteral("never stored"))));
}

TEST_F(ClearDataTest, KeepingDownloadsRestoresThemAndTheTaskFlagsExactly)
{
    fillStore();
    EXPECT_TRUE(saved(LocalRepo().clearData(false)));

    const LocalRepo repo;
    EXPECT_EQ(repo.getAuth(), QString());
    EXPECT_EQ(repo.getDownloadedVideos(), kVideos);
    EXPECT_EQ(repo.getDownloadedPdfs(), kPdfs);
    EXPECT_EQ(repo.getDownloadedStatus(), (QStringList{"t1", "t2", "t3"}));
    EXPECT_EQ(repo.getDownloadStatus(QStringLiteral("t1")), true);
    EXPECT_EQ(repo.getDownloadStatus(QStringLiteral("t2")), false);
    EXPECT_EQ(repo.getDownloadStatus(QStringLiteral("t3")), false) << "a missing flag of a completed task";
    EXPECT_EQ(repo.getDownloadStatus(QStringLiteral("t4")), std::nullopt) << "a task that only failed";
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kPushNotifications),
              (QStringList{storedNotification("n1", 1000), storedNotification("n2", 2000)}))
        << "texts and times unchanged";
    EXPECT_EQ(LocalRepo::readOptInteger(keys::kUnseenNotificationsCount), 2);
    EXPECT_EQ(repo.getLastLoginUserId(), QStringLiteral("41"));

    EXPECT_EQ(keysOnDisk(), sorted(historyKeys + QStringList{keys::kDownloadPdfList, keys::kDownloadVideoList,
                                                             keys::kDownloadStatus, "t1", "t2", "t3"}));
}

TEST_F(ClearDataTest, DroppingDownloadsKeepsOnlyTheHistory)
{
    fillStore();
    EXPECT_TRUE(saved(LocalRepo().clearData(true)));
    EXPECT_EQ(keysOnDisk(), sorted(historyKeys));
}

TEST_F(ClearDataTest, WithoutHistoryOrDownloadsLittleOrNothingIsLeft)
{
    (void)LocalRepo::writeText(keys::kAuthorization, QStringLiteral("token-41"));
    (void)LocalRepo::writeTextList(keys::kPushNotifications, {});
    EXPECT_TRUE(saved(LocalRepo().clearData(true)));
    EXPECT_EQ(keysOnDisk(), QStringList());

    (void)LocalRepo::writeText(keys::kAuthorization, QStringLiteral("token-41"));
    EXPECT_TRUE(saved(LocalRepo().clearData(false)));
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kDownloadStatus), QStringList());
    EXPECT_EQ(keysOnDisk(), QStringList{keys::kDownloadStatus});
}

TEST_F(ClearDataTest, WhatDoesNotReadIsLeftBehindAndTheWipeGoesOn)
{
    fillStore();
    const QStringList history = {storedNotification("n1", 1000), QStringLiteral("{not json"),
                                 QStringLiteral(R"({"itemtype":1})"), storedNotification("n2", 2000)};
    (void)LocalRepo::writeTextList(keys::kPushNotifications, history);
    // A task flag of another kind, and a completed list naming the token's key.
    (void)LocalRepo::writeText(QStringLiteral("t1"), QStringLiteral("yes"));
    (void)LocalRepo::writeTextList(keys::kDownloadStatus, {"t1", "t2", keys::kAuthorization});
    (void)LocalRepo::writeInteger(keys::kDownloadPdfList, 3);

    EXPECT_TRUE(saved(LocalRepo().clearData(false)));
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kPushNotifications), (QStringList{history[0], history[3]}));
    EXPECT_EQ(LocalRepo::readOptInteger(keys::kUnseenNotificationsCount), 2);
    EXPECT_EQ(LocalRepo().getDownloadedStatus(), (QStringList{"t1", "t2", keys::kAuthorization}));
    EXPECT_EQ(keysOnDisk(), sorted(historyKeys + QStringList{keys::kDownloadVideoList, keys::kDownloadStatus, "t2"}));
}

TEST_F(ClearDataTest, MoreThanAHundredNotificationsKeepTheNewestHundred)
{
    QStringList history;
    for (int index = 0; index < 120; ++index) {
        history.append(storedNotification(std::to_string(index).c_str(), index));
    }
    (void)LocalRepo::writeTextList(keys::kPushNotifications, history);
    EXPECT_TRUE(saved(LocalRepo().clearData(true)));
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kPushNotifications), history.mid(20));
    EXPECT_EQ(LocalRepo::readOptInteger(keys::kUnseenNotificationsCount), 100);
    EXPECT_EQ(LocalRepo().getLastLoginUserId(), QString()) << "nobody was signed in";
}

} // namespace
