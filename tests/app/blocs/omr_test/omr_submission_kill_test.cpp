// An OMR submission outlives a hard kill: the probe, in a process group of
// its own, starts the demo OMR test on the local platform, answers it and
// submits; the platform holds the answer key's download, so the probe is
// killed with SIGKILL once the answer file is uploaded. Started again on the
// same data folders, the probe finds the attempt resumable and submits it:
// the platform then holds one upload and one end request, which names that
// upload.

#include "config/build_tree.h"
#include "tests/support/group_process.h"
#include "tests/support/platform_process.h"
#include "tests/support/raw_request.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;

class OmrSubmissionKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(platform.origin().isEmpty()) << "lindmar-platform did not start";
        ASSERT_TRUE(home.isValid());
        environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString path = home.filePath(QString::fromLatin1(folder));
            ASSERT_TRUE(QDir().mkpath(path));
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            environment.insert(QString::fromLatin1(folder), path);
        }
    }

    [[nodiscard]] QString probe() const { return build_tree::buildPath(QStringLiteral("bin/omr_submission_probe")); }

    [[nodiscard]] qsizetype platformLines(const QString& pattern)
    {
        const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
        qsizetype count = 0;
        for (auto match = line.globalMatch(QString::fromUtf8(platform.log())); match.hasNext(); match.next())
            ++count;
        return count;
    }

    // The key's reply waits far longer than a step lasts.
    ts::PlatformProcess platform{build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
                                 {QStringLiteral("--slow-reply"), QStringLiteral("600000")},
                                 ts::PlatformProcess::Log::Keep};
    QTemporaryDir home;
    QProcessEnvironment environment;
};

TEST_F(OmrSubmissionKill, ASubmissionKilledAfterItsUploadIsResumedAndEndedOnce)
{
    ASSERT_EQ(ts::rawRequest(platform.origin(), "POST", "/control/fault?path=tests/omr_practice_paper_1_key&kind=slow")
                  .status,
              200);
    ts::GroupProcess first;
    first.setProcessEnvironment(environment);
    first.start(probe(), {platform.origin(), QStringLiteral("start")});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray output;
    static const QRegularExpression heldLine(QStringLiteral(R"(^held (\S+)$)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch held = first.waitForOutput(heldLine, output, 60s);
    ASSERT_TRUE(held.hasMatch()) << "the submission did not reach its upload:\n" << output.toStdString();
    const QString uploaded = held.captured(1);

    ASSERT_TRUE(first.killGroup());
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(platformLines(QStringLiteral("^omr attempt recorded")), 0);
    ASSERT_EQ(ts::rawRequest(platform.origin(), "DELETE", "/control/fault").status, 200);

    QProcess again;
    again.setProcessEnvironment(environment);
    again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    again.start(probe(), {platform.origin(), QStringLiteral("resume")});
    ASSERT_TRUE(again.waitForFinished(60000));
    const QString resumed = QString::fromUtf8(again.readAllStandardOutput());
    EXPECT_EQ(again.exitCode(), 0) << resumed.toStdString();
    EXPECT_TRUE(resumed.contains(QStringLiteral("resumable 90 "))) << resumed.toStdString();
    EXPECT_TRUE(resumed.contains(QStringLiteral("submitted"))) << resumed.toStdString();

    ASSERT_TRUE(ts::waitFor([&] { return platformLines(QStringLiteral("^omr attempt recorded")) > 0; }, 5s));
    // Every even question's letter is the key's.
    EXPECT_EQ(platformLines(QStringLiteral("^omr attempt recorded: test 7102 marks 45 time \\d+ answer ") +
                            QRegularExpression::escape(uploaded) + u'$'),
              1);
    EXPECT_EQ(platformLines(QStringLiteral("^omr attempt recorded")), 1);
    EXPECT_EQ(platformLines(QStringLiteral("^PUT /upload/\\S+ -> 200$")), 1);

    const ts::RawAnswer file =
        ts::rawRequest(platform.origin(), "GET", QUrl(uploaded).path(QUrl::FullyEncoded).toUtf8());
    ASSERT_EQ(file.status, 200);
    const nlohmann::json answers = nlohmann::json::parse(file.body.toStdString());
    EXPECT_EQ(answers["completed"], "1");
    EXPECT_EQ(answers["test_attempt"].size(), 90U);
    EXPECT_EQ(answers["test_attempt"][1]["optionSelected"], "B");
}

} // namespace
