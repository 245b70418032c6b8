#include "app/velvo_player/velvo_view.h"

#include "tests/toolkit/engine/engine_printers.h"
#include "tests/toolkit/engine/recording_view_factory.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/standard_message_codec.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tk::EncodableMap;
using tk::EncodableValue;

VelvoConfig lessonConfig()
{
    return {QStringLiteral("https://media.example/lesson.m3u8"), false, QStringLiteral("Lesson 1"),
            QStringLiteral("9876543210"), QStringLiteral("https://lindmar.example/")};
}

class VelvoViewTest : public testing::Test {
protected:
    tk::Engine m_engine;
    std::vector<ts::ViewCreation> m_creations;
};

TEST_F(VelvoViewTest, ShowsTheNativeViewMadeFromItsConfiguration)
{
    m_engine.platformViews().registerViewFactory(
        QStringLiteral("VelvoView"),
        std::make_unique<ts::RecordingViewFactory>(m_creations, &tk::StandardMessageCodec::instance()));
    std::vector<qint64> createdIds;

    VelvoView view(lessonConfig(), [&createdIds](qint64 id) { createdIds.push_back(id); });
    view.show();

    ASSERT_EQ(m_creations.size(), 1u);
    const EncodableMap expected{{"videoUrl", "https://media.example/lesson.m3u8"},
                                {"isDownloaded", "0"},
                                {"title", "Lesson 1"},
                                {"watermark", "9876543210"},
                                {"delay", "2.5"},
                                {"referer", "https://lindmar.example/"}};
    EXPECT_EQ(m_creations[0].arguments, EncodableValue(expected));
    ASSERT_NE(m_creations[0].widget, nullptr);
    EXPECT_TRUE(view.isAncestorOf(m_creations[0].widget));
    EXPECT_TRUE(m_creations[0].widget->isVisible());
    EXPECT_EQ(createdIds, std::vector<qint64>{m_creations[0].viewId});
}

TEST_F(VelvoViewTest, WithoutANativeViewItShowsNothing)
{
    VelvoView view(lessonConfig());
    view.show();

    const QList<tk::AppKitView*> views = view.findChildren<tk::AppKitView*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_TRUE(views[0]->findChildren<QWidget*>().isEmpty());
}

} // namespace
