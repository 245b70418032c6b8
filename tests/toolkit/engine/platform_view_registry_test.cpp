#include "toolkit/engine/platform_view_registry.h"

#include "tests/support/uncaught_errors.h"
#include "tests/toolkit/engine/engine_printers.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using tk::EncodableMap;
using tk::EncodableValue;
using tk::PlatformViewRegistry;

const QString kViewType = QStringLiteral("VelvoView");

// What a factory was asked to make.
struct Creation {
    qint64 viewId;
    EncodableValue arguments;
};

class RecordingFactory final : public tk::PlatformViewFactory {
public:
    enum class Behaviour { Create, Throw };

    RecordingFactory(std::vector<Creation>& creations, const tk::MessageCodec* codec,
                     Behaviour behaviour = Behaviour::Create)
        : m_creations(creations), m_codec(codec), m_behaviour(behaviour)
    {}

    [[nodiscard]] const tk::MessageCodec* createArgsCodec() const override { return m_codec; }

    [[nodiscard]] QWidget* create(qint64 viewId, const EncodableValue& arguments, QWidget* parent) override
    {
        m_creations.push_back({viewId, arguments});
        if (m_behaviour == Behaviour::Throw)
            throw std::runtime_error("the view could not be made");
        return new QWidget(parent);
    }

private:
    std::vector<Creation>& m_creations;
    const tk::MessageCodec* m_codec;
    Behaviour m_behaviour;
};

EncodableValue creationMap()
{
    return EncodableMap{{"videoUrl", "https://example.com/lesson.m3u8"},
                        {"isDownloaded", "1"},
                        {"title", "Lesson 1"},
                        {"watermark", "user@example.com"},
                        {"referer", "https://example.com/"},
                        {"delay", "2.5"}};
}

class PlatformViewRegistryTest : public testing::Test {
protected:
    void registerFactory(const tk::MessageCodec* codec,
                         RecordingFactory::Behaviour behaviour = RecordingFactory::Behaviour::Create)
    {
        m_registry.registerViewFactory(kViewType, std::make_unique<RecordingFactory>(m_creations, codec, behaviour));
    }

    PlatformViewRegistry m_registry;
    std::vector<Creation> m_creations;
    QWidget m_parent;
};

TEST_F(PlatformViewRegistryTest, TheFactoryGetsTheCreationMapDecodedByItsCodec)
{
    registerFactory(&tk::StandardMessageCodec::instance());

    QWidget* view = m_registry.createView(kViewType, creationMap(), &m_parent);

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), &m_parent);
    ASSERT_EQ(m_creations.size(), 1u);
    EXPECT_EQ(m_creations[0].arguments, creationMap());
}

TEST_F(PlatformViewRegistryTest, AFactoryWithoutACodecGetsNull)
{
    registerFactory(nullptr);

    EXPECT_NE(m_registry.createView(kViewType, QByteArray("not an encoded value"), &m_parent), nullptr);

    ASSERT_EQ(m_creations.size(), 1u);
    EXPECT_TRUE(m_creations[0].arguments.isNull());
}

TEST_F(PlatformViewRegistryTest, EachViewGetsANewIdentifier)
{
    registerFactory(&tk::StandardMessageCodec::instance());

    for (int i = 0; i < 3; ++i)
        ASSERT_NE(m_registry.createView(kViewType, EncodableValue(), &m_parent), nullptr);

    ASSERT_EQ(m_creations.size(), 3u);
    EXPECT_LT(m_creations[0].viewId, m_creations[1].viewId);
    EXPECT_LT(m_creations[1].viewId, m_creations[2].viewId);
}

TEST_F(PlatformViewRegistryTest, ALaterFactoryReplacesTheEarlierOne)
{
    std::vector<Creation> earlier;
    m_registry.registerViewFactory(kViewType, std::make_unique<RecordingFactory>(earlier, nullptr));
    registerFactory(nullptr);

    EXPECT_NE(m_registry.createView(kViewType, EncodableValue(), &m_parent), nullptr);

    EXPECT_TRUE(earlier.empty());
    EXPECT_EQ(m_creations.size(), 1u);
}

TEST_F(PlatformViewRegistryTest, UnknownTypesBadArgumentsAndFailingFactoriesGiveNoView)
{
    const ts::UncaughtErrors errors;
    EXPECT_FALSE(m_registry.hasFactory(kViewType));
    EXPECT_EQ(m_registry.createView(kViewType, creationMap(), &m_parent), nullptr);

    registerFactory(&tk::StandardMessageCodec::instance());
    EXPECT_TRUE(m_registry.hasFactory(kViewType));
    EXPECT_EQ(m_registry.createView(kViewType, QByteArray::fromHex("06ffffffffff"), &m_parent), nullptr);
    EXPECT_TRUE(m_creations.empty());

    registerFactory(&tk::StandardMessageCodec::instance(), RecordingFactory::Behaviour::Throw);
    EXPECT_EQ(m_registry.createView(kViewType, creationMap(), &m_parent), nullptr);
    EXPECT_EQ(m_creations.size(), 1u);
    EXPECT_EQ(errors.count(), 1);
}

} // namespace
