#include "toolkit/widgets/app_kit_view.h"

#include "tests/support/uncaught_errors.h"
#include "tests/toolkit/engine/engine_printers.h"
#include "tests/toolkit/engine/recording_view_factory.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using tk::EncodableList;
using tk::EncodableMap;
using tk::EncodableValue;
using ts::RecordingViewFactory;

const QString kViewType = QStringLiteral("PlayerView");

const tk::MessageCodec& standardCodec()
{
    return tk::StandardMessageCodec::instance();
}

EncodableValue creationParams()
{
    return EncodableMap{{"videoUrl", "https://example.com/lesson.m3u8"}, {"delay", "2.5"}};
}

// Deeper than the standard codec carries.
EncodableValue tooDeepValue()
{
    EncodableValue value = 1;
    for (int i = 0; i <= tk::StandardMessageCodec::kMaxNesting; ++i)
        value = EncodableList{value};
    return value;
}

// Sends every value wrapped in a list, so a test can tell which codec encoded it.
class ListWrappingCodec final : public tk::MessageCodec {
public:
    [[nodiscard]] QByteArray encode(const EncodableValue& value) const override
    {
        return standardCodec().encode(EncodableList{value});
    }
    [[nodiscard]] EncodableValue decode(QByteArrayView message) const override
    {
        return standardCodec().decode(message);
    }
};

class AppKitViewTest : public testing::Test {
protected:
    void registerFactory(RecordingViewFactory::Behaviour behaviour = RecordingViewFactory::Behaviour::Create)
    {
        m_engine->platformViews().registerViewFactory(
            kViewType, std::make_unique<RecordingViewFactory>(m_creations, &standardCodec(), behaviour));
    }

    std::unique_ptr<tk::AppKitView> makeView(const EncodableValue& params = creationParams(),
                                             const tk::MessageCodec& codec = standardCodec())
    {
        return std::make_unique<tk::AppKitView>(kViewType, params, codec,
                                                [this](qint64 id) { m_createdIds.push_back(id); });
    }

    std::unique_ptr<tk::Engine> m_engine = std::make_unique<tk::Engine>();
    std::vector<ts::ViewCreation> m_creations;
    std::vector<qint64> m_createdIds;
};

TEST_F(AppKitViewTest, FillsItselfWithTheViewAndReportsItsId)
{
    registerFactory();

    const std::unique_ptr<tk::AppKitView> view = makeView();
    view->resize(320, 180);
    view->show();
    view->layout()->activate();

    ASSERT_EQ(m_creations.size(), 1u);
    EXPECT_EQ(m_creations[0].arguments, creationParams());
    QWidget* platformView = m_creations[0].widget;
    ASSERT_NE(platformView, nullptr);
    EXPECT_EQ(platformView->parentWidget(), view.get());
    EXPECT_EQ(platformView->geometry(), view->rect());
    EXPECT_TRUE(platformView->isVisible());
    EXPECT_EQ(m_createdIds, std::vector<qint64>{m_creations[0].viewId});
}

TEST_F(AppKitViewTest, TheParamsTravelInTheGivenCodec)
{
    registerFactory();

    (void)makeView(creationParams(), ListWrappingCodec());

    ASSERT_EQ(m_creations.size(), 1u);
    EXPECT_EQ(m_creations[0].arguments, EncodableValue(EncodableList{creationParams()}));
}

TEST_F(AppKitViewTest, AFailingCallbackIsReportedAndTheViewStays)
{
    const ts::UncaughtErrors errors;
    registerFactory();

    const tk::AppKitView view(kViewType, creationParams(), standardCodec(),
                              [](qint64) { throw std::runtime_error("callback failed"); });

    ASSERT_EQ(m_creations.size(), 1u);
    EXPECT_EQ(m_creations[0].widget->parentWidget(), &view);
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(AppKitViewTest, WithoutAViewItStaysEmpty)
{
    const ts::UncaughtErrors errors;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        EncodableValue params;
    };
    const Case cases[] = {
        {"no engine", [this] { m_engine.reset(); }, creationParams()},
        {"no factory for the type", [] {}, creationParams()},
        {"params the codec cannot carry", [this] { registerFactory(); }, tooDeepValue()},
        {"a failing factory", [this] { registerFactory(RecordingViewFactory::Behaviour::Throw); }, creationParams()},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // One engine per process: the old one goes first.
        m_engine.reset();
        m_engine = std::make_unique<tk::Engine>();
        testCase.arrange();

        const std::unique_ptr<tk::AppKitView> view = makeView(testCase.params);

        EXPECT_TRUE(view->findChildren<QWidget*>().isEmpty());
        EXPECT_TRUE(m_createdIds.empty());
    }
}

} // namespace
