// Pictures of the exam's timer bar, as painted on a real display, for a
// person to look at: running, paused, and with the translation switch.
// Written to the folder named by LINDMAR_SCREENSHOT_DIR; without it the test
// only paints.

#include "app/ui/test_title/countdown_ring.h"
#include "tests/app/test_title/timer_bar_fixture.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class TimerBarScreenshots : public TimerBarTest {
protected:
    void capture(const QString& name)
    {
        bar->resize(420, 56);
        bar->show();
        QTest::qWait(100);
        const QPixmap picture = bar->grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }
};

TEST_F(TimerBarScreenshots, RunningPausedAndWithTheTranslationSwitch)
{
    startExam("30+30", "1");
    pass(754s);
    capture(QStringLiteral("timer_bar_running"));
    tapRing();
    capture(QStringLiteral("timer_bar_paused"));
    tapRing();
    translationBloc.add(EnableTranslation{});
    pass(600s);
    capture(QStringLiteral("timer_bar_translation"));
}

} // namespace
